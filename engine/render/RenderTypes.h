#pragma once
// Small value records of the render layer: a linear colour and a screen rectangle. Kept apart from the
// core maths types so the renderer does not depend on the scene layer; they convert field by field.

namespace Engine {

// Channels in [0, 1], straight (not premultiplied) alpha.
struct RgbaF {
	float r = 1, g = 1, b = 1, a = 1;

	constexpr bool operator==(const RgbaF&) const = default;
	static constexpr RgbaF White() { return {1, 1, 1, 1}; }
	static constexpr RgbaF Black() { return {0, 0, 0, 1}; }
};

// In pixels from the bottom-left of the screen (or in texture coordinates for a uv rectangle).
struct RectF {
	float x = 0, y = 0, width = 0, height = 0;

	constexpr bool operator==(const RectF&) const = default;
	constexpr float XMax() const { return x + width; }
	constexpr float YMax() const { return y + height; }
};

} // namespace Engine
