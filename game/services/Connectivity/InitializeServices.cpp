/*
 * Starts the services from a coroutine that Start does not wait for.
 */
#include "game/services/Connectivity/InitializeServices.h"

#include "engine/services/AppServices.h"
#include "engine/util/Log.h"

void InitializeServices::Start() {
	Initialize(environment);
}

// The name is taken by value, so the coroutine keeps its own copy if the component goes first.
Engine::Async<> InitializeServices::Initialize(std::string environment) {
	Engine::Async<> start = Engine::AppServices::Initialize(environment);
	co_await start;
	if (start.IsFaulted()) Engine::Log::Error(std::string(FailureLine) + start.Exception());
}
