#pragma once
// The hops that carry a moved item onto a pile or a tray (strength 2 over 0.5 s) and the feedback
// on landing: a light haptic tap and the pick-up or drop sound.

#include "game/world/MachineSystem/Tray.h"
#include "game/world/StorageSystem/Stackpack.h"

namespace ItemFlights {

inline constexpr float Strength = 2.0f;
inline constexpr float Seconds = 0.5f;

enum class Sound { None, Pickup, Drop };

// Flies an item already pushed onto `stack` to the pile's base; on landing the stack's layout is
// rebuilt (snapping it into its slot), then the tap and sound as asked. `rotate` turns it toward
// the layout's rotation on the way.
void OntoStack(Resource& item, Stackpack& stack, bool rotate, bool tap, Sound sound);
void Tap();
void Play(Sound sound);

} // namespace ItemFlights
