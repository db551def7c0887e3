/*
 * All calls are static and work on one State fetched from the current runtime, so the links,
 * identifier and reachability belong to that runtime. Opening a link records and logs it first;
 * only the real backend then passes it to SDL.
 */
#include "engine/services/Application.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine {

struct Application::State : RuntimeSystem {
	std::vector<std::string> opened;
	std::string identifier{DefaultIdentifier};
	NetworkReachability reachability = NetworkReachability::ViaLocalArea;
};

void Application::OpenURL(std::string_view url) {
	// SDL_OpenURL needs a null-terminated string, which a string_view does not promise, hence the
	// copy.
	const std::string text(url);
	Runtime::Current().Get<State>().opened.push_back(text);
	Log::Info("Application: open URL " + text);
	// The backend test comes first, so other backends never reach SDL. A failed open is only
	// logged, and the link stays in the opened list.
	if (Runtime::Current().Options().backend == Backend::Real && SDL_OpenURL(text.c_str()) != 0)
		Log::Warning("Application: could not open " + text + ": " + SDL_GetError());
}

const std::vector<std::string>& Application::OpenedUrls() {
	return Runtime::Current().Get<State>().opened;
}

const std::string& Application::Identifier() {
	return Runtime::Current().Get<State>().identifier;
}

void Application::SetIdentifier(std::string value) {
	Runtime::Current().Get<State>().identifier = std::move(value);
}

NetworkReachability Application::InternetReachability() {
	return Runtime::Current().Get<State>().reachability;
}

void Application::SetReachable(bool reachable) {
	SetReachability(reachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable);
}

void Application::SetReachability(NetworkReachability value) {
	Runtime::Current().Get<State>().reachability = value;
}

void Application::Quit() {
	Runtime::Current().Quit();
}

} // namespace Engine
