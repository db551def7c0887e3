#pragma once
// Keeps over a relaunch what the player laid into a bath or a toilet: the towel, the paper roll.
// On one object with a Bath or a Toilet (named by the scene); the record is "1" with the supply in
// place, "0" without. A restored supply shows as laid, without counting a mini-task step again; any
// other record is ignored with a line.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"

class Bath;
class Toilet;

class FacilitySupplySaver : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view MalformedLine = "Malformed supply record: ";

	// Inspector: the one facility kept.
	Engine::Handle<Bath> bath;
	Engine::Handle<Toilet> toilet;

	std::string OnSave() override;
	std::optional<uint64_t> RecordInputs() override { return IsSupplied() ? 1 : 0; }
	void OnLoad(const std::string& data) override;

private:
	bool IsSupplied() const;
};
