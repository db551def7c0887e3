// Offscreen GL smoke tests: real shaders on the machine's GL (Mesa llvmpipe in CI). Skipped with a
// reason when no window can be made, so headless machines still pass the rest.
#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/graphics/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace Engine {
namespace {

struct Pixel {
	int r, g, b;
};

class GlRenderTest : public testing::Test {
protected:
	static constexpr int Width = 320, Height = 240;

	void SetUp() override {
		setenv("SDL_VIDEODRIVER", "offscreen", 0);
		{
			LogCapture quiet; // a missing display is a skip, not an error
			if (!window.Create(Width, Height, "Wayside render test"))
				GTEST_SKIP() << "no GL window: " << (quiet.Lines().empty() ? "" : quiet.Lines().back().text);
		}
		window.SetVSync(false);
		ASSERT_TRUE(renderer.Init());
		renderer.clearColor = {0, 0, 0, 1};
		size = window.DrawableSize();
	}

	Pixel At(int x, int y) const {
		unsigned char rgba[4] = {};
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		return {rgba[0], rgba[1], rgba[2]};
	}

	// The pixel a world point lands on.
	Pixel AtWorld(const RenderCamera& camera, glm::vec3 point) const {
		const glm::vec4 clip =
		    camera.ViewProjection(static_cast<float>(size.x) / size.y) * glm::vec4(point, 1);
		const glm::vec2 ndc = glm::vec2(clip) / clip.w;
		return At(static_cast<int>((ndc.x * 0.5f + 0.5f) * size.x),
		          static_cast<int>((ndc.y * 0.5f + 0.5f) * size.y));
	}

	static DrawItem Item(const Mesh& mesh, glm::vec3 position, RgbaF color, glm::vec3 scale = glm::vec3(1)) {
		DrawItem item;
		item.mesh = &mesh;
		item.model = glm::scale(glm::translate(glm::mat4(1), position), scale);
		item.color = color;
		return item;
	}

	Window window;
	Renderer3D renderer;
	glm::ivec2 size{0};
	std::shared_ptr<Mesh> cube = Mesh::Primitive(PrimitiveType::Cube);
	std::shared_ptr<Mesh> quad = Mesh::Primitive(PrimitiveType::Quad);
	std::shared_ptr<Mesh> plane = Mesh::Primitive(PrimitiveType::Plane);
};

TEST_F(GlRenderTest, RedCubeInFrontOfTheCameraFillsTheCentre) {
	const RenderCamera camera = RenderCamera::LookingAt({0, 0, -4}, {0, 0, 0});
	const DrawItem items[] = {Item(*cube, {0, 0, 0}, {1, 0, 0, 1})};
	renderer.DrawFrame(camera, items, size);
	const Pixel centre = At(size.x / 2, size.y / 2);
	EXPECT_GT(centre.r, 100);
	EXPECT_LT(centre.g, 30);
	EXPECT_LT(centre.b, 30);
	const Pixel corner = At(2, 2);
	EXPECT_LT(corner.r + corner.g + corner.b, 10);
	EXPECT_EQ(renderer.LastStats().drawCalls, 1);
	EXPECT_EQ(renderer.LastStats().uploads, 1);
	renderer.DrawFrame(camera, items, size);
	EXPECT_EQ(renderer.LastStats().uploads, 0); // cached by mesh identity and version
}

TEST_F(GlRenderTest, WorldRightIsScreenRightFromTheGameCamera) {
	const RenderCamera camera = RenderCamera::LookingAt({0, 10, -10}, {0, 0, 0});
	const DrawItem items[] = {Item(*cube, {3, 0, 0}, {1, 0, 0, 1}), Item(*cube, {-3, 0, 0}, {0, 0, 1, 1})};
	renderer.DrawFrame(camera, items, size);
	const Pixel right = AtWorld(camera, {3, 0.5f, 0}), left = AtWorld(camera, {-3, 0.5f, 0});
	EXPECT_GT(right.r, 100);
	EXPECT_LT(right.b, 30);
	EXPECT_GT(left.b, 100);
	EXPECT_LT(left.r, 30);
}

TEST_F(GlRenderTest, BackFacesAreCulledAndInstancesBatchPerMesh) {
	// The quad faces -z: seen from -z it shows, from +z it is culled.
	const DrawItem items[] = {Item(*quad, {0, 0, 0}, {0, 1, 0, 1}, glm::vec3(3))};
	renderer.DrawFrame(RenderCamera::LookingAt({0, 0, -3}, {0, 0, 0}), items, size);
	EXPECT_GT(At(size.x / 2, size.y / 2).g, 100);
	renderer.DrawFrame(RenderCamera::LookingAt({0, 0, 3}, {0, 0, 0}), items, size);
	EXPECT_LT(At(size.x / 2, size.y / 2).g, 10);

	std::vector<DrawItem> many;
	for (int i = 0; i < 50; ++i)
		many.push_back(Item(*cube, {i % 10 - 5.0f, 0, i / 10 * 2.0f}, {1, 1, 1, 1}));
	many.push_back(Item(*plane, {0, -0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}));
	renderer.DrawFrame(RenderCamera::LookingAt({0, 8, -12}, {0, 0, 0}), many, size);
	EXPECT_EQ(renderer.LastStats().drawCalls, 2);
	EXPECT_EQ(renderer.LastStats().instances, 51);
}

TEST_F(GlRenderTest, TransparentBlendsOverOpaqueAndShadowsDarkenTheGround) {
	renderer.light.direction = {1, -1, 0}; // shadows fall towards +x
	renderer.shadows.followCamera = false;
	renderer.shadows.radius = 10;
	const RenderCamera camera = RenderCamera::LookingAt({0, 12, -12}, {0, 0, 0});
	DrawItem glass = Item(*cube, {0, 1.0f, -6}, {0, 0, 1, 0.5f});
	glass.transparent = true;
	const DrawItem items[] = {glass, Item(*plane, {0, 0, 0}, {1, 1, 1, 1}, glm::vec3(2)),
	                          Item(*cube, {0, 2, 0}, {1, 0, 0, 1})};
	renderer.DrawFrame(camera, items, size);
	// The box floats 2 m up, so with light along (1, -1, 0) its shadow lies 2 m towards +x.
	const Pixel shadowed = AtWorld(camera, {2.0f, 0, 0}), open = AtWorld(camera, {-2.0f, 0, 0});
	EXPECT_LT(shadowed.r + 60, open.r) << shadowed.r << " vs " << open.r;
	// Through the half-blue glass the white ground turns blue-ish but still shows.
	const Pixel throughGlass = AtWorld(camera, {0, 1.5f, -6});
	EXPECT_GT(throughGlass.b, throughGlass.r + 40);
	EXPECT_GT(throughGlass.r, 40);
}

TEST_F(GlRenderTest, UiDrawsQuadsFillsAndReadableText) {
	Renderer2D ui;
	ASSERT_TRUE(ui.Init());
	Font font;
	ASSERT_TRUE(font.LoadDefault());
	renderer.DrawFrame(RenderCamera{}, {}, size);
	ui.Begin(size);
	ui.DrawRect({10, 10, 40, 40}, {0, 1, 0, 1});
	ui.DrawSprite({60, 10, 40, 40}, ui.Atlas().WhiteSprite(), {1, 0, 0, 1},
	              {FillMethod::Horizontal, 0, true, 0.5f});
	const float end = ui.DrawText(font, "Wayside", {20, 150}, 32, {1, 1, 1, 1});
	ui.End();
	EXPECT_GT(At(30, 30).g, 200);
	EXPECT_GT(At(70, 30).r, 200); // the filled left half
	EXPECT_LT(At(90, 30).r, 10);  // the empty right half
	EXPECT_NEAR(end - 20, font.MeasureText("Wayside", 32).x, 0.5f);
	int lit = 0;
	for (int x = 20; x < static_cast<int>(end); ++x)
		for (int y = 150; y < 170; ++y)
			lit += At(x, y).r > 128;
	EXPECT_GT(lit, 100);
	EXPECT_EQ(ui.LastStats().drawCalls, 2); // sprite atlas, then the glyph page
}

// A pass's draws reach the GPU at its end, after the glyphs it baked: a string drawn before a later
// one baked new glyphs into the same page still reads, the later draw of two covers the earlier, and
// a clip set mid-pass limits only the draws between it and its removal.
TEST_F(GlRenderTest, APassKeepsItsOrderItsClipsAndEveryGlyphItBaked) {
	Renderer2D ui;
	ASSERT_TRUE(ui.Init());
	Font font;
	ASSERT_TRUE(font.LoadDefault());
	renderer.DrawFrame(RenderCamera{}, {}, size);
	auto lit = [&](int x0, int x1, int y0, int y1) {
		int count = 0;
		for (int x = x0; x < x1; ++x)
			for (int y = y0; y < y1; ++y)
				count += At(x, y).r > 128;
		return count;
	};
	ui.Begin(size);
	const float first = ui.DrawText(font, "ii", {20, 150}, 40, {1, 1, 1, 1});
	ui.DrawRect({200, 10, 40, 40}, {0, 1, 0, 1});
	const float second = ui.DrawText(font, "WW", {20, 60}, 40, {1, 1, 1, 1});
	ui.DrawRect({200, 10, 40, 40}, {1, 0, 0, 1});
	ui.SetClip(RectF{0, 0, 100, Height});
	ui.DrawRect({60, 200, 100, 20}, {0, 0, 1, 1});
	ui.SetClip(std::nullopt);
	ui.DrawRect({260, 200, 20, 20}, {0, 0, 1, 1});
	ui.End();
	EXPECT_GT(lit(20, static_cast<int>(first), 150, 175), 40);
	EXPECT_GT(lit(20, static_cast<int>(second), 60, 85), 200);
	EXPECT_GT(At(220, 30).r, 200);
	EXPECT_LT(At(220, 30).g, 10);
	EXPECT_GT(At(80, 210).b, 200);
	EXPECT_LT(At(120, 210).b, 10);
	EXPECT_GT(At(270, 210).b, 200);
	EXPECT_EQ(ui.LastStats().drawCalls, 6);
}

TEST_F(GlRenderTest, ScreenshotWritesAPngOfTheDrawableSize) {
	renderer.clearColor = {0.2f, 0.4f, 0.6f, 1};
	renderer.DrawFrame(RenderCamera{}, {}, size);
	const std::string path = (std::filesystem::temp_directory_path() / "wayside_render_shot.png").string();
	std::filesystem::remove(path);
	ASSERT_TRUE(Screenshot::Capture(path));
	std::FILE* file = std::fopen(path.c_str(), "rb");
	ASSERT_NE(file, nullptr);
	unsigned char header[24] = {};
	ASSERT_EQ(std::fread(header, 1, sizeof(header), file), sizeof(header));
	std::fclose(file);
	EXPECT_EQ(header[1], 'P');
	const auto be32 = [&](int at) {
		return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
	};
	EXPECT_EQ(be32(16), size.x);
	EXPECT_EQ(be32(20), size.y);
	EXPECT_EQ(size, glm::ivec2(Width, Height));

	LogCapture log;
	EXPECT_FALSE(Screenshot::Capture("/nonexistent/dir/shot.png"));
	ExpectLog(LogLevel::Error, "Screenshot: cannot write '/nonexistent/dir/shot.png'");
}

} // namespace
} // namespace Engine
