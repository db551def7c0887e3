#pragma once
// A rectangle in UI space: canvas units for layout, pixels from the bottom-left for screen rects.

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine::Ui {

struct Rect {
	float x = 0, y = 0, width = 0, height = 0;

	constexpr bool operator==(const Rect&) const = default;
	constexpr float XMin() const { return x; }
	constexpr float YMin() const { return y; }
	constexpr float XMax() const { return x + width; }
	constexpr float YMax() const { return y + height; }
	constexpr Vec2 Min() const { return {x, y}; }
	constexpr Vec2 Max() const { return {x + width, y + height}; }
	constexpr Vec2 Size() const { return {width, height}; }
	constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
	// Edges count as inside, so a tap on a button's border still lands.
	constexpr bool Contains(Vec2 p) const {
		return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
	}
	static constexpr Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
	// The overlap of two rects; zero-sized when they do not meet.
	Rect Intersect(const Rect& o) const {
		const float lx = std::max(x, o.x), ly = std::max(y, o.y);
		const float hx = std::min(XMax(), o.XMax()), hy = std::min(YMax(), o.YMax());
		return {lx, ly, std::max(0.0f, hx - lx), std::max(0.0f, hy - ly)};
	}
};

} // namespace Engine::Ui
