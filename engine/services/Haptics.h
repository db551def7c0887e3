#pragma once
// Short vibration patterns behind one switch the player controls ("Haptic" in the settings). A play
// while the switch is off is dropped, not queued. Every play that passes is kept for tests; the
// real backend also writes it to the log at debug level (the desktop build has no motor to drive).
// Static calls on the current runtime's state, like every service here.

#include <vector>

namespace Engine {

enum class HapticPreset { LightImpact = 0, SoftImpact = 1, MediumImpact = 2, Success = 3, Failure = 4 };

class Haptics {
public:
	static void Play(HapticPreset preset);
	static void SetEnabled(bool value); // on at start
	static bool Enabled();
	static const std::vector<HapticPreset>& Played(); // plays that passed the switch, in order

private:
	struct State;
};

const char* HapticPresetName(HapticPreset preset);

} // namespace Engine
