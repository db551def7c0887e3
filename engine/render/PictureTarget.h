#pragma once
// An off-screen RGBA picture the 3D renderer can draw into: a framebuffer with a colour texture
// (which UI raw images show) and a depth buffer. Needs a current GL 3.3 context for everything but
// construction; frees its GL objects when destroyed.

#include <glm/vec2.hpp>

namespace Engine {

class PictureTarget {
public:
	PictureTarget() = default;
	~PictureTarget();
	PictureTarget(const PictureTarget&) = delete;
	PictureTarget& operator=(const PictureTarget&) = delete;

	// Makes the picture `size` pixels (kept when already that size); false, with an error line,
	// when the driver cannot.
	bool Ensure(glm::ivec2 size);
	// Binds it as the framebuffer to draw into; Unbind goes back to the one bound before.
	void Bind();
	void Unbind();
	unsigned Texture() const { return texture; }
	glm::ivec2 Size() const { return size; }

private:
	void Release();

	unsigned framebuffer = 0, texture = 0, depth = 0;
	int previous = 0;
	glm::ivec2 size{0};
};

} // namespace Engine
