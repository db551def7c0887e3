#pragma once
// Start-up of the online services the game reports to. Initialize completes one frame after the
// call (the game awaits it before its first remote-config read); a headless run can be told to
// fail it, and the task then faults with that message (Async::IsFaulted, Exception).

#include <string>
#include <string_view>

#include "engine/core/Async.h"

namespace Engine {

class AppServices {
public:
	static Async<void> Initialize(std::string_view environment);
	static bool IsInitialized();
	static const std::string& Environment(); // of the last successful Initialize

	// Headless: the next Initialize calls fault with `message`; "" makes them succeed again.
	static void FailInitialize(std::string message);

private:
	struct State;
};

} // namespace Engine
