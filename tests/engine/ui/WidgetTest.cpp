#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestInput.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Ui {
namespace {

TEST(ImageTest, FillAmountClampsToUnitRange) {
	UiTestScene scene;
	Image& bar = scene.AddGraphic("Bar", {});
	for (auto [in, out] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}}) {
		bar.SetFillAmount(in);
		EXPECT_FLOAT_EQ(bar.FillAmount(), out) << in;
	}
}

class SliderTest : public testing::Test {
protected:
	void SetUp() override {
		// A 1000-wide track at the centre with a stretched fill area and its fill.
		RectTransform& track = scene.Add("Slider", Sized({1000, 40}));
		scene.AddGraphic("Background", Stretched(), &track.GetTransform());
		RectTransform& area = scene.Add("FillArea", Stretched(), &track.GetTransform());
		fill = &scene.Add("Fill", Sized({0, 0}), &area.GetTransform());
		fill->Object().AddComponent<Image>();
		slider = &track.Object().AddComponent<Slider>();
		slider->fillRect = HandleOf(*fill);
		slider->minValue = 10;
		slider->maxValue = 20;
		slider->SetValueWithoutNotify(10);
		slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
	}
	UiTestScene scene;
	Slider* slider = nullptr;
	RectTransform* fill = nullptr;
	std::vector<float> changes;
};

TEST_F(SliderTest, SetValueClampsRoundsAndReportsOnlyChanges) {
	struct Step {
		bool whole;
		float set, value;
	} steps[] = {{false, 12.5f, 12.5f}, {false, 12.5f, 12.5f}, {false, 25, 20},  {false, -3, 10},
	             {true, 13.4f, 13},     {true, 13.2f, 13},     {true, 19.6f, 20}};
	std::vector<float> expectedChanges;
	float last = slider->Value();
	for (const Step& s : steps) {
		slider->wholeNumbers = s.whole;
		slider->SetValue(s.set);
		EXPECT_FLOAT_EQ(slider->Value(), s.value) << s.set;
		if (s.value != last) expectedChanges.push_back(s.value);
		last = s.value;
	}
	EXPECT_EQ(changes, expectedChanges);
	EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST_F(SliderTest, PressAndDragAlongTheTrackSetTheValueAndTheFillFollows) {
	const float left = 1125 / 2.0f - 500, y = 1218;
	UiTestInput::Press({left + 250, y});
	EXPECT_NEAR(slider->Value(), 12.5f, 1e-3f);
	UiTestInput::MoveTo({left + 750, y});
	EXPECT_NEAR(slider->Value(), 17.5f, 1e-3f);
	UiTestInput::MoveTo({left + 2000, y}); // past the end: clamped
	UiTestInput::Release();
	EXPECT_FLOAT_EQ(slider->Value(), 20.0f);

	slider->SetValue(15);
	scene.rt.RunFrames(1);
	EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
	const auto r = scene.Ui().ScreenRect(*fill);
	EXPECT_NEAR(r->x, left, 1e-3f);
	EXPECT_NEAR(r->width, 500, 1e-3f);

	slider->interactable = false;
	UiTestInput::Tap({left + 100, y});
	EXPECT_FLOAT_EQ(slider->Value(), 15.0f);
}

class ScrollTest : public testing::Test {
protected:
	void SetUp() override {
		// A 400 × 400 view at the centre over a 1200-tall list pinned to its top, with a button
		// in the list's top row.
		RectTransform& view = scene.Add("Scroll", Sized({400, 400}));
		scene.AddGraphic("ViewBackground", Stretched(), &view.GetTransform());
		content = &scene.Add("Content", Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}},
		                     &view.GetTransform());
		Image& row = scene.AddGraphic("Row", Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 100}},
		                              &content->GetTransform());
		row.Object().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
		scroll = &view.Object().AddComponent<ScrollRect>();
		scroll->content = HandleOf(*content);
		scene.rt.RunFrames(1);
	}
	UiTestScene scene;
	ScrollRect* scroll = nullptr;
	RectTransform* content = nullptr;
	int clicks = 0;
	const Vec2 centre{1125 / 2.0f, 1218};
	const Vec2 topRow{1125 / 2.0f, 1218 + 150};
};

TEST_F(ScrollTest, DraggingScrollsWithinBoundsAndATapStillClicks) {
	EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
	UiTestInput::Tap(topRow);
	EXPECT_EQ(clicks, 1);

	// A drag that starts on the button scrolls the list instead of clicking it.
	UiTestInput::Drag(topRow, topRow + Vec2{0, 200}, 4);
	EXPECT_EQ(clicks, 1);
	EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / 800.0f, 1e-3f);
	// The row has scrolled out of the view: the view clips its hits, the background takes the tap.
	EXPECT_EQ(scene.Ui().Raycast(topRow)->Object().Name(), "ViewBackground");
	EXPECT_EQ(scene.Ui().Raycast(topRow + Vec2{0, 200}), nullptr); // the row is there, but clipped

	UiTestInput::Drag(centre, centre + Vec2{0, 2000}, 4);
	EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);
	UiTestInput::Drag(centre, centre - Vec2{0, 5000}, 4);
	EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);

	scroll->SetVerticalNormalizedPosition(0.25f);
	EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
	EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-3f);
}

// The view clips whether the scroll view sits on it or below it (here on the content, with the
// view named as its viewport, so the walk meets the viewport first).
TEST_F(ScrollTest, AViewportAboveItsScrollViewStillClips) {
	RectTransform* view = scroll->Viewport();
	Destroy(*scroll);
	scene.rt.RunFrames(1);
	auto& inner = content->Object().AddComponent<ScrollRect>();
	inner.content = HandleOf(*content);
	inner.viewport = HandleOf(*view);
	content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, 200});
	scene.rt.RunFrames(1);
	EXPECT_EQ(scene.Ui().Raycast(topRow + Vec2{0, 200}), nullptr); // the row is there, but clipped
	inner.SetEnabled(false);
	EXPECT_EQ(scene.Ui().Raycast(topRow + Vec2{0, 200})->Object().Name(), "Row");
}

} // namespace
} // namespace Engine::Ui
