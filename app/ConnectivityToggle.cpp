/*
 * Flips the reachability that the engine's Application reports on each F3 press and logs the new
 * state.
 */
#include "app/ConnectivityToggle.h"

#include "engine/input/Input.h"
#include "engine/services/Application.h"
#include "engine/util/Log.h"

void ConnectivityToggle::Update(float) {
	using Engine::Application;
	if (!Engine::Input::GetKeyDown(Engine::Key::F3)) return;
	// Any state but NotReachable counts as online, so it switches off.
	const bool comingBack = Application::InternetReachability() == Engine::NetworkReachability::NotReachable;
	Application::SetReachable(comingBack);
	Engine::Log::Info(comingBack ? "Connectivity: the internet is back"
	                             : "Connectivity: the internet is gone");
}
