#pragma once
// The game's one SDL window with an OpenGL 3.3 core context: resizable, high-DPI aware, vsync on by
// default. Event polling belongs to the input layer; this only creates, presents and reports sizes.
// Works with a real display, under xvfb-run and with SDL_VIDEODRIVER=offscreen (EGL, no display).

#include <glm/vec2.hpp>
#include <string_view>

struct SDL_Window;

namespace Engine {

class Window {
public:
	Window() = default;
	~Window();
	Window(const Window&) = delete;
	Window& operator=(const Window&) = delete;

	// Opens the window (size in screen points) and makes its context current. False with an error
	// line when there is no video device or GL 3.3 core is unavailable; the window is then closed.
	bool Create(int width, int height, std::string_view title);
	void Destroy();
	bool IsOpen() const { return window != nullptr; }

	SDL_Window* Handle() const { return window; }
	void Swap();             // presents the back buffer
	void SetVSync(bool on);  // off for benchmarks; a refusal is logged as a warning
	bool VSync() const;      // whether swaps wait for the display
	int RefreshRate() const; // the display's refresh in Hz; 60 when it does not say
	// Shrinks the window, keeping its shape, when it is larger than its display's usable area (the
	// desktop less panels and the window's frame), and centres it there; nothing when it fits.
	void FitToDisplay();
	// The largest size of `size`'s shape that fits `room`; `size` itself when it already fits.
	static glm::ivec2 FitInside(glm::ivec2 size, glm::ivec2 room);
	glm::ivec2 Size() const;         // screen points; {0, 0} when closed
	glm::ivec2 DrawableSize() const; // framebuffer pixels (larger than Size on high-DPI)
	void SetTitle(std::string_view title);

private:
	SDL_Window* window = nullptr;
	void* context = nullptr;   // SDL_GLContext
	bool videoStarted = false; // we hold a reference on SDL's video subsystem
};

} // namespace Engine
