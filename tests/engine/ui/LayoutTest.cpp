#include <gtest/gtest.h>

#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace Engine::Ui {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosLogarithmically) {
	struct Case {
		Vec2 screen;
		float match, factor;
	} cases[] = {
	    {{1125, 2436}, 0.5f, 1.0f}, {{2250, 4872}, 0.5f, 2.0f}, {{2250, 1218}, 0.5f, 1.0f},
	    {{2250, 1218}, 0.0f, 2.0f}, {{2250, 1218}, 1.0f, 0.5f}, {{540, 1170}, 0.5f, 0.48f},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(ScaleWithScreenSize(c.screen, {1125, 2436}, c.match), c.factor, 1e-3f)
		    << ToString(c.screen) << " match " << c.match;
}

// An element's expected rect in canvas units, as fractions of the canvas size plus offsets.
struct Expect {
	float xOfW, x, yOfH, y, wOfW, w, hOfH, h;
};
struct AnchorCase {
	const char* name;
	Placement placement;
	Expect expect;
};

const AnchorCase AnchorCases[] = {
    {"CentreDefault", {}, {0.5f, -50, 0.5f, -50, 0, 100, 0, 100}},
    {"StretchWithInset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {0, 10, 0, 10, 1, -20, 1, -20}},
    {"TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}}, {1, -120, 1, -80, 0, 100, 0, 50}},
    {"BottomLeftCentredPivot",
     {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 60}},
     {0, -50, 0, -30, 0, 100, 0, 60}},
    {"PivotTopLeftOffset",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 0}, {200, 80}},
     {0.5f, 10, 0.5f, -80, 0, 200, 0, 80}},
    {"TopStretchedBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}, {0, 0, 1, -150, 1, 0, 0, 150}},
    {"RightHalfShifted", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-5, 0}, {0, 0}}, {0.5f, -5, 0, 0, 0.5f, 0, 1, 0}},
};

class AnchorTest : public testing::TestWithParam<std::tuple<AnchorCase, Vec2>> {};

TEST_P(AnchorTest, PlacesRectAndTransformOnTheScreen) {
	const auto& [c, screen] = GetParam();
	UiTestScene scene(static_cast<int>(screen.x), static_cast<int>(screen.y));
	RectTransform& rect = scene.Add(c.name, c.placement);
	LayoutRebuilder::ForceRebuildLayoutImmediate(rect);

	const float scale = scene.canvas->ScaleFactor();
	const Vec2 size = scene.canvas->Size();
	EXPECT_NEAR(size.x * scale, screen.x, 1e-2f);
	const Expect& e = c.expect;
	const Rect want{e.xOfW * size.x + e.x, e.yOfH * size.y + e.y, e.wOfW * size.x + e.w,
	                e.hOfH * size.y + e.h};

	const Rect local = rect.GetRect();
	EXPECT_NEAR(local.width, want.width, 1e-2f);
	EXPECT_NEAR(local.height, want.height, 1e-2f);
	EXPECT_NEAR(local.x, -c.placement.pivot.x * want.width, 1e-2f);

	const auto onScreen = scene.Ui().ScreenRect(rect);
	ASSERT_TRUE(onScreen);
	EXPECT_NEAR(onScreen->x, want.x * scale, 0.05f);
	EXPECT_NEAR(onScreen->y, want.y * scale, 0.05f);
	EXPECT_NEAR(onScreen->width, want.width * scale, 0.05f);
	EXPECT_NEAR(onScreen->height, want.height * scale, 0.05f);
	// The transform sits at the pivot, in screen pixels.
	const Vec3 pivot = rect.GetTransform().Position();
	EXPECT_NEAR(pivot.x, (want.x + c.placement.pivot.x * want.width) * scale, 0.05f);
	EXPECT_NEAR(pivot.y, (want.y + c.placement.pivot.y * want.height) * scale, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest,
                         testing::Combine(testing::ValuesIn(AnchorCases),
                                          testing::Values(Vec2{1125, 2436}, Vec2{1080, 1920})),
                         [](const auto& info) {
	                         return std::string(std::get<0>(info.param).name) +
	                                (std::get<1>(info.param).x == 1125 ? "_Reference" : "_Wide");
                         });

TEST(LayoutTest, ChildrenFollowParentsAndMovedTransformsKeepTheirMove) {
	UiTestScene scene(1125, 2436);
	RectTransform& panel = scene.Add("Panel", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 200}});
	RectTransform& fill =
	    scene.Add("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10}}, &panel.GetTransform());
	scene.rt.RunFrames(1);
	auto r = scene.Ui().ScreenRect(fill);
	EXPECT_EQ(*r, (Rect{1125 - 20 - 300 + 5, 2436 - 30 - 200 + 5, 290, 190}));

	// A coin icon flown by moving its transform keeps the move, and the next layout agrees.
	panel.GetTransform().SetPosition(panel.GetTransform().Position() + Vec3{-100, -50, 0});
	scene.rt.RunFrames(1);
	EXPECT_EQ(panel.anchoredPosition, (Vec2{-120, -80}));
	r = scene.Ui().ScreenRect(fill);
	EXPECT_EQ(r->x, 1125.0f - 120 - 300 + 5);

	// Resizing the screen re-anchors on the next layout.
	scene.rt.Get().SetScreenSize(2250, 4872);
	scene.rt.RunFrames(1);
	r = scene.Ui().ScreenRect(fill);
	EXPECT_NEAR(r->XMax(), 2 * (1125.0f - 120 - 5), 0.05f);
}

} // namespace
} // namespace Engine::Ui
