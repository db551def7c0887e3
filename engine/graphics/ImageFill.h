#pragma once
// How much of an image shows, as in progress bars and cooldown dials: a horizontal, vertical or
// radial 360 wipe. FillTriangles gives the visible part as triangles in the unit square (0..1 on both
// axes, y up), which Renderer2D maps onto the image's rect and uv rect. GL-free, so fills test headless.

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

// The numbers are stored in scene data, so they stay fixed.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

struct ImageFill {
	FillMethod method = FillMethod::Horizontal;
	// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
	int origin = 0;
	bool clockwise = true; // radial only
	float amount = 1.0f;   // 0..1, clamped
};

// Triangle list (3 points per triangle); empty at amount 0, the whole square (2 triangles) at 1.
std::vector<glm::vec2> FillTriangles(const ImageFill& fill);

} // namespace Engine
