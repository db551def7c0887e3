// Pure geometry of the render layer: image fills, camera projection, the generated sprite atlas.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

#include "engine/graphics/ImageFill.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace Engine {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

// Points lie in a unit square whose y grows upward, so area is the filled share of the whole and
// the box marks which part may be touched. Neither is enough alone: a fill from the wrong side has
// the right area, and a fill that is too small still lies in the box.
struct FillCase {
	const char* name;
	ImageFill fill;
	float area;
	glm::vec2 lo, hi; // every point lies in this box
};

// The second number picks the origin, and its meaning depends on the method: 1 is the right edge
// for Horizontal, the top for Vertical and the right for Radial360, where 0 is the bottom and 2
// the top. An eighth clockwise from the bottom is one triangle in the lower left quadrant, 0.5 *
// 0.5 * 0.5 = 0.125. Amounts outside 0 to 1 clamp, so 1.5 fills everything and -0.2 nothing.
const FillCase Fills[] = {
    {"HorizontalFromLeft", {FillMethod::Horizontal, 0, true, 0.3f}, 0.3f, {0, 0}, {0.3f, 1}},
    {"HorizontalFromRight", {FillMethod::Horizontal, 1, true, 0.3f}, 0.3f, {0.7f, 0}, {1, 1}},
    {"VerticalFromTop", {FillMethod::Vertical, 1, true, 0.6f}, 0.6f, {0, 0.4f}, {1, 1}},
    {"RadialTopClockwiseQuarter", {FillMethod::Radial360, 2, true, 0.25f}, 0.25f, {0.5f, 0.5f}, {1, 1}},
    {"RadialTopAnticlockwiseQuarter", {FillMethod::Radial360, 2, false, 0.25f}, 0.25f, {0, 0.5f}, {0.5f, 1}},
    {"RadialBottomClockwiseEighth", {FillMethod::Radial360, 0, true, 0.125f}, 0.125f, {0, 0}, {0.5f, 0.5f}},
    {"RadialRightClockwiseHalf", {FillMethod::Radial360, 1, true, 0.5f}, 0.5f, {0, 0}, {1, 0.5f}},
    {"RadialThreeQuarters", {FillMethod::Radial360, 2, true, 0.75f}, 0.75f, {0, 0}, {1, 1}},
    {"OverfullClampsToWhole", {FillMethod::Radial360, 0, true, 1.5f}, 1.0f, {0, 0}, {1, 1}},
    {"EmptyDrawsNothing", {FillMethod::Horizontal, 0, true, -0.2f}, 0.0f, {0, 0}, {1, 1}},
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledShareOnTheOriginSide) {
	const FillCase& c = GetParam();
	const auto points = FillTriangles(c.fill);
	// The loop below reads three points at a time, so a leftover point would send it past the end.
	ASSERT_EQ(points.size() % 3, 0u);
	float area = 0.0f;
	for (size_t i = 0; i < points.size(); i += 3) {
		const glm::vec2 a = points[i + 1] - points[i], b = points[i + 2] - points[i];
		// Half the cross product is the triangle's area, and abs lets either winding count. A
		// triangle (0,0), (0.3,0), (0.3,1) gives 0.15, and two of them make the 0.3 of a
		// horizontal fill. Overlapping triangles would be counted twice and miss the expected sum.
		area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
	}
	EXPECT_NEAR(area, c.area, 1e-4f);
	for (const auto p : points) {
		EXPECT_GE(p.x, c.lo.x - 1e-5f);
		EXPECT_GE(p.y, c.lo.y - 1e-5f);
		EXPECT_LE(p.x, c.hi.x + 1e-5f);
		EXPECT_LE(p.y, c.hi.y + 1e-5f);
	}
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest, testing::ValuesIn(Fills),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProjectionCase {
	const char* name;
	glm::vec3 point;
	float ndcX, ndcY; // sign expected, 0 = on the centre line
	bool inFront;
};

TEST(RenderCameraTest, KeepsRightRightAndUpUpFromAboveAndBehind) {
	// The game's usual view: raised behind the action, looking at the origin.
	const RenderCamera camera = RenderCamera::LookingAt({0, 10, -10}, {0, 0, 0});
	// The aspect ratio only scales x, so the signs checked below hold for other window shapes too.
	const glm::mat4 clip = camera.ViewProjection(16.0f / 9.0f);
	const ProjectionCase cases[] = {
	    {"Target", {0, 0, 0}, 0, 0, true},       {"PlusX", {3, 0, 0}, 1, 0, true},
	    {"MinusX", {-3, 0, 0}, -1, 0, true},     {"Above", {0, 3, 0}, 0, 1, true},
	    {"FartherAhead", {0, 0, 5}, 0, 1, true}, {"BehindCamera", {0, 10, -20}, 0, 0, false},
	};
	for (const auto& c : cases) {
		const glm::vec4 p = clip * glm::vec4(c.point, 1.0f);
		// In a perspective projection w is positive only in front of the camera. BehindCamera is
		// 10 units back from the eye along z while the view points down and forward, so its w is
		// negative. It is skipped before the divide, which would mirror its signs.
		EXPECT_EQ(p.w > 0.0f, c.inFront) << c.name;
		if (!c.inFront) continue;
		const glm::vec2 ndc(p.x / p.w, p.y / p.w);
		const glm::vec2 expected(c.ndcX, c.ndcY);
		for (int axis = 0; axis < 2; ++axis) {
			if (expected[axis] == 0.0f) {
				EXPECT_NEAR(ndc[axis], 0.0f, 1e-5f) << c.name;
			} else {
				// The product is positive only when both signs agree, and the 0.05 margin keeps a
				// point that barely leaves the centre line from passing.
				EXPECT_GT(ndc[axis] * expected[axis], 0.05f) << c.name;
			}
		}
		// Depth must fall strictly between -1 and 1, the GL clip range, or the point would be cut
		// by the near or far plane.
		EXPECT_GT(p.z / p.w, -1.0f) << c.name;
		EXPECT_LT(p.z / p.w, 1.0f) << c.name;
	}
}

// The rotation carries +Z onto forward and +X onto right, where right is the cross product of up
// and forward: looking along +X puts right at -Z. Looking straight down leaves right undetermined,
// so that case has a zero right and checks forward alone.
TEST(RenderCameraTest, LookRotationTurnsForwardAndKeepsUp) {
	const struct {
		glm::vec3 forward;
		glm::vec3 right;
	} cases[] = {{{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, -1}}, {{0, 0, -1}, {-1, 0, 0}}, {{0, -1, 0}, {}}};
	for (const auto& c : cases) {
		const glm::quat q = RenderCamera::LookRotation(c.forward);
		EXPECT_NEAR(glm::distance(q * glm::vec3(0, 0, 1), c.forward), 0.0f, 1e-5f);
		if (glm::length(c.right) > 0.0f) {
			EXPECT_NEAR(glm::distance(q * glm::vec3(1, 0, 0), c.right), 0.0f, 1e-5f);
		}
	}
}

TEST(SpriteAtlasTest, GeneratesDistinctAntialiasedShapes) {
	const SpriteAtlas atlas;
	// Maps a position within the sprite's cell to a page pixel and reads its fourth byte, the
	// alpha. The uv holds the low corner in x, y and the high corner in z, w. Keep u and v below
	// 1, since 1 lands on the first pixel past the cell.
	const auto alphaAt = [&](const Sprite& s, float u, float v) {
		const int x = static_cast<int>((s.uv.x + (s.uv.z - s.uv.x) * u) * SpriteAtlas::PageSize);
		const int y = static_cast<int>((s.uv.y + (s.uv.w - s.uv.y) * v) * SpriteAtlas::PageSize);
		return atlas.Pixels()[(static_cast<size_t>(y) * SpriteAtlas::PageSize + x) * 4 + 3];
	};
	// These are asserts because the code below dereferences Find's result, which is null for an
	// unknown name.
	for (auto name :
	     {SpriteAtlas::White, SpriteAtlas::RoundedBox, SpriteAtlas::RoundedFrame, SpriteAtlas::Circle,
	      SpriteAtlas::Ring, SpriteAtlas::Arrow, SpriteAtlas::Check, SpriteAtlas::Cross, SpriteAtlas::Plus,
	      SpriteAtlas::Star, SpriteAtlas::Coin, SpriteAtlas::Lock})
		ASSERT_NE(atlas.Find(name), nullptr) << name;
	EXPECT_EQ(atlas.Find("Nope"), nullptr);

	const Sprite& circle = *atlas.Find(SpriteAtlas::Circle);
	EXPECT_EQ(alphaAt(circle, 0.5f, 0.5f), 255);
	EXPECT_EQ(alphaAt(circle, 0.01f, 0.01f), 0);
	const Sprite& ring = *atlas.Find(SpriteAtlas::Ring);
	EXPECT_EQ(alphaAt(ring, 0.5f, 0.5f), 0);
	EXPECT_EQ(alphaAt(ring, 0.5f, 0.95f), 255);
	const Sprite& arrow = *atlas.Find(SpriteAtlas::Arrow);
	EXPECT_EQ(alphaAt(arrow, 0.5f, 0.9f), 255); // tip up
	EXPECT_EQ(alphaAt(arrow, 0.1f, 0.1f), 0);
	EXPECT_GT(atlas.Find(SpriteAtlas::RoundedBox)->border.x, 0.0f);

	// Cells never overlap, or one shape would bleed into another.
	const auto& sprites = atlas.Sprites();
	for (size_t i = 0; i < sprites.size(); ++i)
		for (size_t j = i + 1; j < sprites.size(); ++j) {
			const glm::vec4 a = sprites[i].uv, b = sprites[j].uv;
			// Two rectangles are apart when one ends before the other begins on either axis. The
			// <= lets neighbouring cells share an edge.
			EXPECT_TRUE(a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y)
			    << sprites[i].name << " " << sprites[j].name;
		}
}

TEST(ScreenshotTest, WithoutAGlContextIsRefused) {
	LogCapture log;
	EXPECT_FALSE(Screenshot::Capture("/tmp/never.png"));
	ExpectLog(LogLevel::Error, "Screenshot: no GL context");
}

} // namespace
} // namespace Engine
