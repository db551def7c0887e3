#pragma once
// Keeps over a relaunch whether a bath, a toilet, a table place or a trailer's bed or rug was left
// dirty, so the player comes back to the same mess. On the object of the CleanableObject it keeps
// (named by the scene); the record is "1" while dirty, "0" while clean. A kept dirt marks the object
// dirty on load and is laid again at the saver's Awake, so the facilities see it from their first
// frame: stains and cleaning zone shown, the place closed until cleaned. Any other record is ignored
// with a line.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"

class CleanableObject;

class CleanableSaver : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view MalformedLine = "Malformed dirt record: ";

	Engine::Handle<CleanableObject> cleanableObject; // inspector

	std::string OnSave() override;
	std::optional<uint64_t> RecordInputs() override { return IsDirty() ? 1 : 0; }
	void OnLoad(const std::string& data) override;

protected:
	void Awake() override;

private:
	bool IsDirty() const;

	bool keptDirty = false; // from the record, until Awake lays the dirt
};
