/*
 * Owns an SDL window and the OpenGL context that draws into it. Create closes whatever is open,
 * then starts SDL video, sets the context attributes, and makes the window and its context in that
 * order; a failure on the way goes back through Destroy, so the object ends up either fully open
 * or fully closed. The instance methods check the window handle, so calls on a closed window do
 * nothing or return a fallback.
 */
#include "engine/render/Window.h"

#include <GL/gl.h>
#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/util/Log.h"

namespace Engine {

namespace {
// SDL reads these when it creates the window and the context, so they must be set before
// SDL_CreateWindow.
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
	// Setting the swap interval and glGetString both act on the current context, so this comes
	// first.
	SDL_GL_MakeCurrent(window, context);
	SetVSync(true);
	Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", " +
	          reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
	          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
	return true;
}

// The context goes before its window. Clearing the handles and the flag makes a repeated call do
// nothing and balances each successful video start with one quit.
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

bool Window::VSync() const {
	return window && SDL_GL_GetSwapInterval() != 0;
}

int Window::RefreshRate() const {
	SDL_DisplayMode mode{};
	if (!window || SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return 60;
	return mode.refresh_rate;
}

glm::ivec2 Window::FitInside(glm::ivec2 size, glm::ivec2 room) {
	if (size.x <= room.x && size.y <= room.y) return size;
	// Whole-number arithmetic, so the limiting side comes out exactly at the room's edge.
	const int64_t w = size.x, h = size.y;
	// Cross-multiplied form of w / h <= room.x / room.y, in 64 bits so the products cannot
	// overflow. 1920 x 1080 in 1600 x 800 gives 1536000 <= 1728000, so height limits and the
	// result is 1422 x 800. The floor of 1 keeps a very thin shape from rounding to nothing.
	if (w * room.y <= static_cast<int64_t>(room.x) * h) return {std::max<int64_t>(1, w * room.y / h), room.y};
	return {room.x, std::max<int64_t>(1, h * room.x / w)};
}

void Window::FitToDisplay() {
	if (!window) return;
	SDL_Rect usable{};
	// The display index is negative on error; the clamp then falls back to display 0.
	if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return;
	int top = 0, left = 0, bottom = 0, right = 0; // stay 0 where the window manager does not say
	SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
	const glm::ivec2 room{usable.w - left - right, usable.h - top - bottom};
	const glm::ivec2 size = Size();
	const glm::ivec2 fitted = FitInside(size, room);
	if (fitted == size || room.x <= 0 || room.y <= 0) return;
	SDL_SetWindowSize(window, fitted.x, fitted.y);
	// The position is that of the content, not the frame, hence the added left and top borders;
	// half the spare room centres it.
	SDL_SetWindowPosition(window, usable.x + left + (room.x - fitted.x) / 2,
	                      usable.y + top + (room.y - fitted.y) / 2);
	Log::Info("Window: " + std::to_string(size.x) + " x " + std::to_string(size.y) +
	          " is larger than the display; " + std::to_string(fitted.x) + " x " + std::to_string(fitted.y));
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
