/*
 * Draws a fixed set of icons into one RGBA page in memory when constructed, with no image files.
 * Each shape is a signed distance function sampled at texel centres; the distance becomes alpha
 * and the shape's grey the colour. Cells are packed in rows through a shared cursor, so the order
 * of painting decides both position and sprite index. Finished sprites are looked up by name.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/util/Assert.h"

namespace Engine {

namespace {

// Signed distances in pixels, negative inside; shapes are centred on the origin.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float radius) {
	// half is the outer half size, corners included. For half 31 and radius 16, the point (31, 0)
	// gives q = (16, -15) and a distance of 16 + 0 - 16 = 0, on the edge.
	const glm::vec2 q = glm::abs(p) - half + radius;
	return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
	const glm::vec2 pa = p - a, ba = b - a;
	// Clamping to the end points gives the stroke round caps. a and b must differ, or this divides
	// by zero.
	const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
	return glm::length(pa - ba * h) - halfWidth;
}

// Distance to a closed polygon by edge distance and crossing parity.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points) {
	// Squared distances are compared throughout, with one square root at the end. The list must
	// not be empty.
	float best = glm::dot(p - points[0], p - points[0]);
	bool inside = false;
	// j trails i and starts at the last point, so the closing edge is included.
	for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
		const glm::vec2 e = points[j] - points[i], w = p - points[i];
		const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
		best = std::min(best, glm::dot(b, b));
		// An edge that spans p's height with p on the matching side flips the parity; an odd
		// number of flips means inside.
		const bool c1 = p.y >= points[i].y, c2 = p.y<points[j].y, c3 = e.x * w.y> e.y * w.x;
		if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
	}
	return (inside ? -1.0f : 1.0f) * std::sqrt(best);
}

std::vector<glm::vec2> StarPoints(float outer, float inner) {
	std::vector<glm::vec2> points;
	for (int i = 0; i < 10; ++i) {
		// Steps of 36 degrees from straight up, alternating outer and inner radius, give five
		// tips.
		const float angle = 3.14159265f * static_cast<float>(i) / 5.0f;
		const float r = i % 2 ? inner : outer;
		points.push_back({r * std::sin(angle), r * std::cos(angle)});
	}
	return points;
}

// A shape result: distance, and the grey level of the inside (icons use grey for detail).
struct Ink {
	float distance;
	float grey = 1.0f;
};

} // namespace

template <class Shape>
void SpriteAtlas::Paint(std::string_view name, int width, int height, glm::vec4 border, Shape shape) {
	constexpr int Gap = 2; // keeps linear filtering from bleeding between cells
	// Starts a new row when the cell and its gap do not fit; the row's height is that of its
	// tallest cell.
	if (cursor.x + width + Gap > PageSize) {
		cursor.y += cursor.rowHeight + Gap;
		cursor.x = 0;
		cursor.rowHeight = 0;
	}
	ENGINE_ASSERT(cursor.y + height <= PageSize, "sprite atlas page too small");
	const int x0 = cursor.x, y0 = cursor.y;
	cursor.x += width + Gap;
	cursor.rowHeight = std::max(cursor.rowHeight, height);

	const glm::vec2 centre(width * 0.5f, height * 0.5f);
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			const Ink ink = shape(glm::vec2(x + 0.5f, y + 0.5f) - centre);
			// A ramp one pixel wide smooths the edge: distance 0 gives 0.5, and -0.5 or less gives
			// full coverage.
			const float coverage = std::clamp(0.5f - ink.distance, 0.0f, 1.0f);
			uint8_t* texel = &pixels[(static_cast<size_t>(y0 + y) * PageSize + x0 + x) * 4];
			const auto grey = static_cast<uint8_t>(std::lround(255.0f * ink.grey));
			// Written even where coverage is 0, so filtering at an edge blends towards the shape's
			// own colour and not black.
			texel[0] = texel[1] = texel[2] = grey;
			texel[3] = static_cast<uint8_t>(std::lround(255.0f * coverage));
		}
	}
	constexpr float Texel = 1.0f / PageSize;
	Sprite sprite;
	sprite.name = std::string(name);
	sprite.uv = {x0 * Texel, y0 * Texel, (x0 + width) * Texel, (y0 + height) * Texel};
	sprite.size = {width, height};
	sprite.border = border;
	sprite.index = static_cast<int>(sprites.size());
	sprites.push_back(std::move(sprite));
}

SpriteAtlas::SpriteAtlas() : pixels(static_cast<size_t>(PageSize) * PageSize * 4, 0) {
	// Sampled at its centre only, so plain quads never pick up a neighbour's edge.
	Paint(White, 4, 4, {}, [](glm::vec2) { return Ink{-10.0f}; });
	// Relies on White being painted first, at the page's origin. Between 1.5 and 2.5 linear
	// filtering touches only texels 1 and 2 of the 4.
	sprites.back().uv = {1.5f / PageSize, 1.5f / PageSize, 2.5f / PageSize, 2.5f / PageSize};

	// The border clears the rounded corners: a margin of 1 plus the radius of 16 ends at 17.
	const glm::vec4 slice(20.0f);
	Paint(RoundedBox, 64, 64, slice, [](glm::vec2 p) { return Ink{RoundedBoxDistance(p, {31, 31}, 16)}; });
	// Taking the absolute distance less 2 makes a band 4 wide. Its outer edge, 29 + 2 with radius
	// 14 + 2, matches RoundedBox.
	Paint(RoundedFrame, 64, 64, slice, [](glm::vec2 p) {
		return Ink{std::abs(RoundedBoxDistance(p, {29, 29}, 14)) - 2.0f};
	});
	Paint(Circle, 128, 128, {}, [](glm::vec2 p) { return Ink{glm::length(p) - 63.0f}; });
	Paint(Ring, 128, 128, {}, [](glm::vec2 p) { return Ink{std::abs(glm::length(p) - 57.0f) - 6.0f}; });
	const std::vector<glm::vec2> arrow = {{0, 60},    {50, 10},  {18, 10}, {18, -60},
	                                      {-18, -60}, {-18, 10}, {-50, 10}};
	Paint(Arrow, 128, 128, {}, [&arrow](glm::vec2 p) { return Ink{PolygonDistance(p, arrow)}; });
	Paint(Check, 128, 128, {}, [](glm::vec2 p) {
		return Ink{std::min(SegmentDistance(p, {-42, 2}, {-14, -30}, 11),
		                    SegmentDistance(p, {-14, -30}, {44, 36}, 11))};
	});
	Paint(Cross, 128, 128, {}, [](glm::vec2 p) {
		return Ink{std::min(SegmentDistance(p, {-40, -40}, {40, 40}, 11),
		                    SegmentDistance(p, {-40, 40}, {40, -40}, 11))};
	});
	Paint(Plus, 128, 128, {}, [](glm::vec2 p) {
		return Ink{
		    std::min(SegmentDistance(p, {0, -46}, {0, 46}, 12), SegmentDistance(p, {-46, 0}, {46, 0}, 12))};
	});
	const std::vector<glm::vec2> star = StarPoints(62.0f, 26.0f);
	// The star reaches 62 up but only about 50 down, so it is lowered by 4 to look centred.
	Paint(Star, 128, 128, {},
	      [&star](glm::vec2 p) { return Ink{PolygonDistance(p - glm::vec2(0, -4), star)}; });
	Paint(Coin, 128, 128, {}, [](glm::vec2 p) {
		// A raised rim: the inner band is darker so a tinted coin reads as two tones.
		const float r = glm::length(p);
		// The darker band lies between radii 39 and 49.
		return Ink{r - 63.0f, std::abs(r - 44.0f) < 5.0f ? 0.7f : 1.0f};
	});
	Paint(Lock, 128, 128, {}, [](glm::vec2 p) {
		const float body = RoundedBoxDistance(p - glm::vec2(0, -22), {44, 36}, 8);
		const glm::vec2 s = p - glm::vec2(0, 18);
		// A half ring of radius 28 and width 16 above, two straight legs below. The legs keep full
		// width down to y = 8, under the body's top edge at 14, so no gap shows.
		const float arc = s.y >= 0 ? std::abs(glm::length(s) - 28.0f) - 8.0f
		                           : std::abs(std::abs(s.x) - 28.0f) - 8.0f + std::max(-s.y - 10.0f, 0.0f);
		const float keyhole = glm::length(p - glm::vec2(0, -18)) - 9.0f;
		// The keyhole is a darker grey at full coverage, not a hole.
		return Ink{std::min(body, arc), keyhole < 0.0f ? 0.55f : 1.0f};
	});
}

// Null for an unknown name. The result points into the atlas and must not outlive it.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
	for (const auto& sprite : sprites)
		if (sprite.name == name) return &sprite;
	return nullptr;
}

} // namespace Engine
