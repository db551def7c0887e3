// The scenes as a player first sees them, rendered offscreen: not blank, and the expected colours
// where the splash's title and bar and the level's ground and road should be.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "engine/data/AssetSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

struct Pixel {
	int r, g, b;
};

class Image {
public:
	explicit Image(const std::string& path) { data = stbi_load(path.c_str(), &width, &height, &channels, 3); }
	~Image() { stbi_image_free(data); }
	bool Loaded() const { return data != nullptr; }
	// (x, y) as fractions of the picture, y from the top.
	Pixel At(float fx, float fy) const {
		int x = static_cast<int>(fx * (width - 1)), y = static_cast<int>(fy * (height - 1));
		const unsigned char* p = data + (y * width + x) * 3;
		return {p[0], p[1], p[2]};
	}
	int width = 0, height = 0, channels = 0;

private:
	unsigned char* data = nullptr;
};

class SceneScreenshotTest : public ::testing::Test {
protected:
	void SetUp() override {
		if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
		// Pictures need no sound: SDL's silent device stands in where the machine has no sound card.
		if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.backend = Backend::Real;
		o.buildList = Content::BuildList();
		rt = std::make_unique<TestRuntime>(o);
		window = std::make_unique<Window>();
		if (!window->Create(540, 1170, "Wayside test")) GTEST_SKIP() << "no GL window here";
		RenderSystem& render = rt->Get().Get<RenderSystem>();
		ASSERT_TRUE(render.Attach(*window));
		render.AddOverlay([](Renderer2D& r, glm::ivec2) { Runtime::Current().Get<Ui::UiSystem>().Draw(r); });
		Content::LoadGameAssets(AssetSystem::Current());
	}
	void TearDown() override {
		rt.reset();
		window.reset();
	}
	std::string Shoot(const std::string& scene, int frames) {
		rt->Get().LoadSceneNow(scene, rt->Get().BuildEntry(rt->Get().BuildIndexOf(scene))->build, rt->Get().BuildIndexOf(scene));
		rt->RunFrames(frames);
		std::string path = (std::filesystem::temp_directory_path() / ("wayside-" + scene + ".png")).string();
		rt->Get().Get<RenderSystem>().RequestScreenshot(path);
		rt->RunFrames(1);
		EXPECT_TRUE(rt->Get().Get<RenderSystem>().LastScreenshotOk());
		return path;
	}
	std::unique_ptr<TestRuntime> rt;
	std::unique_ptr<Window> window;
};

TEST_F(SceneScreenshotTest, SplashShowsTitleAndLoadingBarOnItsBackdrop) {
	Image shot(Shoot("SplashScreen", 1));
	ASSERT_TRUE(shot.Loaded());
	Pixel backdrop = shot.At(0.05f, 0.05f);
	EXPECT_LT(backdrop.r, 60);
	EXPECT_LT(backdrop.b, 80);
	// Somewhere across the title's line the yellow lettering shows.
	bool yellow = false;
	for (float x = 0.2f; x < 0.8f && !yellow; x += 0.005f) {
		Pixel p = shot.At(x, 0.365f);
		yellow = p.r > 200 && p.g > 160 && p.b < 160;
	}
	EXPECT_TRUE(yellow);
	Pixel bar = shot.At(0.5f, 0.623f);
	EXPECT_GT(bar.r, 70);  // the grey track (or its green fill) over the dark backdrop
}

TEST_F(SceneScreenshotTest, LevelShowsGrassInTheMiddleAndTheRoadBelow) {
	Image shot(Shoot("TrailerPark", 3));
	ASSERT_TRUE(shot.Loaded());
	Pixel grass = shot.At(0.5f, 0.4f);
	EXPECT_GT(grass.g, grass.r);
	EXPECT_GT(grass.g, grass.b);
	Pixel road = shot.At(0.5f, 0.8f);
	EXPECT_LT(std::abs(road.r - road.b), 30);  // grey
	EXPECT_LT(road.g, 120);
}

}  // namespace
