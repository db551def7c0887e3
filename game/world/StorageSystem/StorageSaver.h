#pragma once
// Saves a storage's counts as "id:count" pairs joined by "," ("{}" when empty) and rebuilds them on
// load through the storage's own rules (a full bag refuses with its line, a filter silently). A
// record naming an id no listed kind has loses that pair; a malformed pair or a count of 0 is skipped
// with a line, and a count out of range (negative, or a kind's total past MaxCount) with an error
// naming it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"
#include "game/world/StorageSystem/Storage.h"

class StorageSaver : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view EmptyRecord = "{}";
	static constexpr std::string_view MalformedLine = "Malformed storage record: ";
	static constexpr std::string_view CountOutOfRangeLine = "Storage record count out of range: ";
	static constexpr int MaxCount = 100000; // per kind; also keeps a sum of pairs far from overflow

	Engine::Handle<Storage> storage;                  // inspector
	std::vector<const ResourceSO*> possibleResources; // inspector: kinds a record may name

	std::string OnSave() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

	// The first listed kind with that id; null when none.
	const ResourceSO* FindKind(std::string_view id) const;
};

// The record of a set of counts; pure, for tests.
std::string StorageRecord(const Storage::Counts& counts);

// The count a record's "id:count" pair adds to a kind already holding `already`: nullopt when the
// text is not a whole number, is negative, or would carry the total past MaxCount.
std::optional<int> StoredCount(std::string_view text, int already);
