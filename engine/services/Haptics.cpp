/*
 * Play is gated by one switch in the runtime's State: a preset that passes is appended to the
 * played list. Turning the switch off later leaves the earlier plays in that list.
 */
#include "engine/services/Haptics.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine {

struct Haptics::State : RuntimeSystem {
	bool enabled = true;
	std::vector<HapticPreset> played;
};

void Haptics::Play(HapticPreset preset) {
	auto& s = Runtime::Current().Get<State>();
	// Returning before the push keeps a dropped play out of Played.
	if (!s.enabled) return;
	s.played.push_back(preset);
	if (Runtime::Current().Options().backend == Backend::Real)
		Log::Debug(std::string("Haptics: ") + HapticPresetName(preset));
}

void Haptics::SetEnabled(bool value) {
	Runtime::Current().Get<State>().enabled = value;
}
bool Haptics::Enabled() {
	return Runtime::Current().Get<State>().enabled;
}
const std::vector<HapticPreset>& Haptics::Played() {
	return Runtime::Current().Get<State>().played;
}

const char* HapticPresetName(HapticPreset preset) {
	switch (preset) {
	case HapticPreset::LightImpact:
		return "LightImpact";
	case HapticPreset::SoftImpact:
		return "SoftImpact";
	case HapticPreset::MediumImpact:
		return "MediumImpact";
	case HapticPreset::Success:
		return "Success";
	case HapticPreset::Failure:
		return "Failure";
	}
	// Reached only by a value outside the enumerators; with no default case, a compiler can warn
	// when a new preset has no name here.
	return "Unknown";
}

} // namespace Engine
