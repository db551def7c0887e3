/*
 * Reads the current window's back buffer into memory and encodes it as a PNG, logging and
 * returning false at the first check that fails.
 */
#include "engine/render/Screenshot.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/util/Log.h"

namespace Engine {

bool Screenshot::Capture(std::string_view pngPath) {
	const std::string path(pngPath);
	// Asks SDL for a window only once its video subsystem is up.
	SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
	if (!window || !SDL_GL_GetCurrentContext()) {
		Log::Error("Screenshot: no GL context to read '" + path + "' from");
		return false;
	}
	int width = 0, height = 0;
	SDL_GL_GetDrawableSize(window, &width, &height);
	if (width <= 0 || height <= 0) {
		Log::Error("Screenshot: window has no drawable area");
		return false;
	}
	std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	glReadBuffer(GL_BACK);
	// Rows are packed tightly: the default alignment of 4 would pad a 5 pixel row from 15 to 16
	// bytes and overrun the buffer.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
	// GL rows run bottom-up, PNG rows top-down.
	stbi_flip_vertically_on_write(1);
	const int written = stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3);
	// The flag is global to stb, so other writers would inherit it.
	stbi_flip_vertically_on_write(0);
	if (!written) {
		Log::Error("Screenshot: cannot write '" + path + "'");
		return false;
	}
	return true;
}

} // namespace Engine
