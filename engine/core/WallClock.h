#pragma once
// The device's local date and time, as the player's phone shows it. A real run reads the system
// clock; a headless run (and every test) starts at 2025-01-01 12:00 and follows the runtime's real
// time from there. Set pins it to a date (a test's "now") and it goes on from that moment.

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

namespace Engine::WallClock {
DateTime Now();
DateTime Today(); // midnight of Now
void Set(DateTime now);
void Advance(TimeSpan span);
} // namespace Engine::WallClock
