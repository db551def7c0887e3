#pragma once
// Saves what the current GL context has drawn as a PNG. Capture before Window::Swap: after a swap the
// back buffer's contents are undefined. Without a GL context (headless runs) it refuses with an error.

#include <string_view>

namespace Engine {

struct Screenshot {
	// Reads the default framebuffer at its drawable size and writes an opaque RGB PNG. False with an
	// error line when there is no context or the file cannot be written.
	static bool Capture(std::string_view pngPath);
};

} // namespace Engine
