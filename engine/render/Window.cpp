#include "engine/render/Window.h"

#include <GL/gl.h>
#include <SDL.h>
#include <string>

#include "engine/util/Log.h"

namespace Engine {

namespace {
void RequestCoreProfile() {
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
	SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}
} // namespace

Window::~Window() {
	Destroy();
}

bool Window::Create(int width, int height, std::string_view title) {
	Destroy();
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
		Log::Error(std::string("Window: no video device available (") + SDL_GetError() + ")");
		return false;
	}
	videoStarted = true;
	RequestCoreProfile();
	const std::string titleText(title);
	const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
	window = SDL_CreateWindow(titleText.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
	                          height, flags);
	if (!window) {
		Log::Error(std::string("Window: could not create the window (") + SDL_GetError() + ")");
		Destroy();
		return false;
	}
	context = SDL_GL_CreateContext(window);
	if (!context) {
		Log::Error(std::string("Window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
		Destroy();
		return false;
	}
	SDL_GL_MakeCurrent(window, context);
	SetVSync(true);
	Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", " +
	          reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
	          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
	return true;
}

void Window::Destroy() {
	if (context) SDL_GL_DeleteContext(context);
	if (window) SDL_DestroyWindow(window);
	context = nullptr;
	window = nullptr;
	if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
	videoStarted = false;
}

void Window::Swap() {
	if (window) SDL_GL_SwapWindow(window);
}

void Window::SetVSync(bool on) {
	if (!window) return;
	// Some drivers (offscreen, llvmpipe) cannot sync; running unsynced is fine there.
	if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
		Log::Debug(std::string("Window: vsync unavailable (") + SDL_GetError() + ")");
}

glm::ivec2 Window::Size() const {
	glm::ivec2 size{0, 0};
	if (window) SDL_GetWindowSize(window, &size.x, &size.y);
	return size;
}

glm::ivec2 Window::DrawableSize() const {
	glm::ivec2 size{0, 0};
	if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
	return size;
}

void Window::SetTitle(std::string_view title) {
	if (window) SDL_SetWindowTitle(window, std::string(title).c_str());
}

} // namespace Engine
