/*
 * Simulates starting up app services: Initialize waits once, then either throws the failure set
 * through FailInitialize or marks the runtime's state initialized.
 */
#include "engine/services/AppServices.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine {

struct AppServices::State : RuntimeSystem {
	bool initialized = false;
	std::string environment;
	std::string failure;
};

Async<void> AppServices::Initialize(std::string_view environmentName) {
	// Copied before the first suspension: the caller's text may be gone when this resumes.
	const std::string environment(environmentName);
	// Taken before the wait, so a FailInitialize made during it affects only later calls.
	const std::string failure = Runtime::Current().Get<State>().failure;
	co_await Delay(0);
	if (!failure.empty()) {
		Log::Warning("AppServices: initialize failed: " + failure);
		throw std::runtime_error(failure);
	}
	auto& s = Runtime::Current().Get<State>();
	s.initialized = true;
	s.environment = environment;
	Log::Info("AppServices: initialized (" + environment + ")");
}

bool AppServices::IsInitialized() {
	return Runtime::Current().Get<State>().initialized;
}

const std::string& AppServices::Environment() {
	return Runtime::Current().Get<State>().environment;
}

// The message stays set, so each later Initialize fails too until an empty one replaces it.
void AppServices::FailInitialize(std::string message) {
	Runtime::Current().Get<State>().failure = std::move(message);
}

} // namespace Engine
