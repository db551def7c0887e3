// Offscreen GL check of canvas drawing: skipped with a reason when no GL window can be made.
#include <GL/gl.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/uirender/UiRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Ui {
namespace {

struct Pixel {
	int r, g, b;
};

// Reads from the current GL framebuffer, whose origin is the lower left corner, so y counts
// upwards as on the canvas. Four bytes are read even though alpha is dropped.
Pixel At(int x, int y) {
	unsigned char rgba[4] = {};
	glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
	return {rgba[0], rgba[1], rgba[2]};
}

// Anchors and pivot all sit at the lower left, so x and y are the element's lower left corner in
// pixels.
Placement Box(float x, float y, float w, float h) {
	return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}};
}

TEST(UiDrawTest, CanvasDrawsImagesFillsGroupsTextAndWorldLabels) {
	// Must run before the window is created, when SDL picks its driver. The 0 keeps a value
	// already set in the environment.
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	Window window;
	{
		// Captures the log for this block only; its last line becomes the reason for the skip.
		LogCapture quiet;
		if (!window.Create(320, 480, "Wayside UI test"))
			GTEST_SKIP() << "no GL window: " << (quiet.Lines().empty() ? "" : quiet.Lines().back().text);
	}
	window.SetVSync(false);
	Renderer2D renderer;
	ASSERT_TRUE(renderer.Init());
	const glm::ivec2 size = window.DrawableSize();
	// The samples below are fixed pixel positions, so another drawable size would make them
	// meaningless.
	ASSERT_EQ(size, glm::ivec2(320, 480));

	TestRuntime rt(ScreenOptions(size.x, size.y));
	SceneObject& canvasObject = rt.Create("Canvas");
	canvasObject.AddComponent<RectTransform>();
	canvasObject.AddComponent<Canvas>(); // no scaler: one canvas unit per pixel
	auto add = [&](const char* name, Placement p, Transform* parent = nullptr) -> SceneObject& {
		SceneObject& o = rt.Get().CreateObject(name, parent ? parent : &canvasObject.GetTransform());
		auto& r = o.AddComponent<RectTransform>();
		r.SetAnchors(p.anchorMin, p.anchorMax);
		r.SetPivot(p.pivot);
		r.SetAnchoredPosition(p.position);
		r.SetSizeDelta(p.size);
		return o;
	};
	add("Red", Box(20, 20, 100, 100)).AddComponent<Image>().color = Color::Red();
	SceneObject& faded = add("Faded", Box(160, 20, 140, 100));
	faded.AddComponent<CanvasGroup>().alpha = 0.5f;
	// Takes its alpha from the group on its parent: full blue at 0.5 over black gives about 128.
	auto& box = add("Box", Stretched(), &faded.GetTransform()).AddComponent<Image>();
	box.sprite = SpriteAtlas::RoundedBox;
	box.type = ImageType::Sliced;
	box.color = Color::Blue();
	auto& bar = add("Bar", Box(20, 140, 280, 40)).AddComponent<Image>();
	bar.color = Color::Green();
	bar.type = ImageType::Filled;
	// Half of 280 is 140, so green runs from x 20 to 160; the samples at 60 and 250 fall on either
	// side.
	bar.SetFillAmount(0.5f);
	SceneObject& label = add("Label", Box(10, 370, 300, 100));
	auto& text = label.AddComponent<Text>();
	text.text = "Way <color=#FFFF00>Motel</color>";
	text.fontSize = 44;
	text.alignment = TextAlign::MiddleCenter;
	label.AddComponent<Outline>().effectDistance = {2, -2};

	// A world-space label 10 m ahead of the camera: 200 × 200 units at 0.01 m each.
	rt.Create("Camera").AddComponent<Camera>();
	SceneObject& world = rt.Create("WorldCanvas", {0, 0, 10});
	world.AddComponent<RectTransform>().SetSizeDelta({200, 200});
	world.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
	// 200 units at 0.01 make a square 2 m wide, centred on the view, so it covers the middle pixel
	// (160, 240), which no overlay element touches.
	world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
	auto& tag = add("Tag", Stretched(), &world.GetTransform()).AddComponent<Image>();
	tag.color = {1, 0, 1, 1};

	// Black makes uncovered pixels read as zero and gives the half-transparent box a known
	// background.
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT);
	// No frame is run before this, so the drawing has to work from the elements as they were just
	// set up.
	UiRenderer(rt.Get().Get<UiSystem>()).Draw(renderer);

	const Pixel red = At(70, 70), outside = At(5, 5), faint = At(230, 70);
	EXPECT_GT(red.r, 200);
	EXPECT_LT(red.g + red.b, 20);
	EXPECT_LT(outside.r + outside.g + outside.b, 10);
	EXPECT_NEAR(faint.b, 128, 10); // blue at half the group's alpha over black
	EXPECT_GT(At(60, 160).g, 200); // the filled half of the bar
	EXPECT_LT(At(250, 160).g, 10);
	const Pixel centre = At(160, 240);
	EXPECT_GT(centre.r, 200);
	EXPECT_GT(centre.b, 200);
	EXPECT_LT(centre.g, 20);
	// Counts over the label's whole box rather than at fixed points, since glyph positions depend
	// on the font. Red and green are high in both colours, so blue separates plain text from the
	// tagged word; blended edge pixels may count as neither.
	int white = 0, yellow = 0;
	for (int x = 10; x < 310; ++x)
		for (int y = 370; y < 470; ++y) {
			const Pixel p = At(x, y);
			white += p.r > 200 && p.g > 200 && p.b > 200;
			yellow += p.r > 200 && p.g > 200 && p.b < 60;
		}
	EXPECT_GT(white, 80);
	EXPECT_GT(yellow, 150);

	// Captured while the drawn frame is still in the buffer, which leaves a picture to look at
	// when a check fails.
	const auto shot = std::filesystem::temp_directory_path() / "wayside_ui_canvas.png";
	EXPECT_TRUE(Screenshot::Capture(shot.string()));
}

} // namespace
} // namespace Engine::Ui
