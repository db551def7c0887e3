/*
 * Tests a city drawn from repeated tiles of boxes, from the mesh up to the component in a scene.
 * The generator builds one tile's mesh, the settings derive the tile's size and box count, and the
 * controller shows the tiles whose window surrounds a position. Every visible tile shares the one
 * mesh, so moving the window only places tiles and switches their renderers. Settings that cannot
 * make a city are reported both when the file loads and when the controller starts, and then
 * nothing is drawn.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "game/decor/CityComponent.h"
#include "game/decor/CityController.h"
#include "game/decor/CityMeshGenerator.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using Game::Configs::Gameplay::CitySettings;
using Game::Controllers::Gameplay::CityController;
using Game::Services::CityMeshGenerator;
using Game::Views::Gameplay::CityPatternView;

TEST(CityMeshTest, OneBoxHasTheExactBoxAndItsCounts) {
	TestRuntime rt;
	// Equal ends in each range remove the randomness. A box has 6 faces of 4 vertices each, 24 in
	// all, and 6 × 2 triangles × 3 indices, 36 in all. Size 2 centred on the origin spans -1 to 1,
	// and the height runs from the ground up to 5.
	auto mesh = CityMeshGenerator::Generate(1, 10, {5, 5}, {2, 2}, {0, 0});
	EXPECT_EQ(mesh->VertexCount(), 24u);
	EXPECT_EQ(mesh->Triangles().size(), 36u);
	const MeshBounds& b = mesh->GetBounds();
	EXPECT_EQ(b.Min(), glm::vec3(-1, 0, -1));
	EXPECT_EQ(b.Max(), glm::vec3(1, 5, 1));
}

TEST(CityMeshTest, BoxesAreNumberedRowByRowWithinTheirColumn) {
	TestRuntime rt;
	// No randomness: box (i, j) stands centred on (i × 10, j × 10).
	auto mesh = CityMeshGenerator::Generate(3, 10, {4, 4}, {2, 2}, {0, 0});
	// With three boxes in a row, box (2, 1) is number 1 × 3 + 2 = 5, so its vertices begin at 5 ×
	// 24 and its indices at 5 × 36.
	ASSERT_EQ(mesh->VertexCount(), 9u * 24u);
	// Box 5 is column i = 2, row j = 1: vertices from 120, indices from 180.
	for (int v = 120; v < 144; ++v) {
		// Half the box's size is 1, and the small excess allows for rounding.
		EXPECT_NEAR(mesh->Vertices()[v].x, 20, 1.0001f);
		EXPECT_NEAR(mesh->Vertices()[v].z, 10, 1.0001f);
	}
	for (int k = 180; k < 216; ++k) {
		// A box's triangles refer to its own 24 vertices only, which the outward-facing test below
		// also relies on to find the box.
		EXPECT_GE(mesh->Triangles()[k], 120);
		EXPECT_LT(mesh->Triangles()[k], 144);
	}
}

// Whatever the draws, every triangle's clockwise normal points away from its box's centre.
TEST(CityMeshTest, EveryFaceFacesOutwardForRandomParameters) {
	TestRuntime rt;
	// The engine's sequence is fixed by the standard but the distribution's is not, so the
	// parameters may differ between standard libraries and the property must hold for all of them.
	std::mt19937 pick(7);
	std::uniform_real_distribution<float> unit(0, 1);
	for (int round = 0; round < 20; ++round) {
		const int grid = 1 + static_cast<int>(unit(pick) * 5);
		const float spacing = 2 + unit(pick) * 10;
		// The lower bound stays below 6 and the upper bound starts there, so the range is never
		// reversed; the size range below meets at 1.2 in the same way.
		const Vec2 height{0.5f + unit(pick) * 5, 6 + unit(pick) * 20};
		const Vec2 size{0.2f + unit(pick), 1.2f + unit(pick) * spacing * 0.3f};
		const Vec2 offset{-unit(pick), unit(pick)};
		auto mesh = CityMeshGenerator::Generate(grid, spacing, height, size, offset);
		const auto& v = mesh->Vertices();
		const auto& t = mesh->Triangles();
		ASSERT_EQ(t.size(), static_cast<size_t>(grid * grid * 36));
		for (size_t k = 0; k < t.size(); k += 3) {
			// Boxes occupy consecutive blocks of 24 vertices, so one index is enough to tell which
			// box a triangle belongs to.
			const size_t box = static_cast<size_t>(t[k]) / 24;
			glm::vec3 centre(0);
			for (size_t c = box * 24; c < box * 24 + 24; ++c)
				centre += v[c];
			centre /= 24.0f;
			const glm::vec3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
			const glm::vec3 normal = glm::cross(b - a, c - a);
			// Positive when the normal points the same way as the line from the box's centre to
			// the triangle. A triangle without area gives zero and fails too.
			EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - centre), 0)
			    << "round " << round << " triangle " << k / 3;
		}
	}
}

TEST(CitySettingsTest, DerivedSizesRoundHalfToEven) {
	struct Case {
		int grid;
		float spacing, clip;
		float patternSize;
		int patternGrid;
	} cases[] = {
	    {5, 10, 100, 60, 5},     // R(500) = 500
	    {6, 8, 60, 32, 3},       // R(192) = 192
	    {2, 1, 1.25f, 3, 2},     // R(2.5) = 2
	    {2, 1, 1.75f, 5, 4},     // R(3.5) = 4
	    {3, 2, 0.625f, 2.5f, 1}, // R(1.25) = 1: 2 + 1 / 2
	};
	// R in the rows is rounding with ties to even. All rows fit size = spacing + R(2 × clip ×
	// spacing / (grid - 1)) / spacing: the first gives 10 + R(2 × 100 × 10 / 4) / 10 = 10 + 50 =
	// 60. Rounding 2.5 upwards would turn the third row's 3 into 4.
	for (const Case& c : cases) {
		EXPECT_FLOAT_EQ(CitySettings::PatternSizeFor(c.grid, c.spacing, c.clip), c.patternSize) << c.clip;
		EXPECT_EQ(CitySettings::PatternGridSizeFor(c.patternSize, c.spacing), c.patternGrid) << c.clip;
	}
	// The results match cutting off the fraction and then taking one away from negative input:
	// -1.67 becomes -1, then -2. A plain floor would differ only at exact negative multiples.
	EXPECT_EQ(CityController::TileIndex(-100.0f / 60), -2);
	EXPECT_EQ(CityController::TileIndex(100.0f / 60), 1);
	EXPECT_EQ(CityController::TileIndex(-2.0f), -3); // an exact negative multiple reaches one further
	EXPECT_EQ(CityController::TileIndex(0.0f), 0);
}

class CityControllerTest : public ::testing::Test {
protected:
	CityControllerTest() {
		settings.name = "city";
		settings.HeightRange = {4, 8};
		settings.SizeRange = {2, 3};
		settings.OffsetRange = {-0.5f, 0.5f};
		settings.GridSize = 5;
		settings.Spacing = 10;
		settings.ClipPlane = 100;
		settings.DepthY = -0.5f;
		// Stands in for the tile prefab: the controller reaches a tile's mesh and visibility
		// through these two handles, so both must be set.
		settings.PatternTemplate = {"Tile", [](SceneObject& root) {
			                            auto& view = root.AddComponent<CityPatternView>();
			                            view._meshFilter = HandleOf(root.AddComponent<MeshFilter>());
			                            view._meshRenderer = HandleOf(root.AddComponent<MeshRenderer>());
		                            }};
	}
	// Builds a scene with one controller, wiring its view and settings inside the build callback.
	// The tiles are already laid out when Build returns, which the tests rely on. The controller
	// points at the fixture's settings, so change those before calling this.
	CityController& Start() {
		CityController* made = nullptr;
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("City");
			made = &o.AddComponent<CityController>();
			made->_view = HandleOf(o.AddComponent<Game::Views::Gameplay::CityView>());
			made->_settings = &settings;
		});
		return *made;
	}
	// Lists the positions of tiles whose renderer is on, in the order of _patterns. Hidden tiles
	// stay in that list, so its size says nothing about what is visible.
	static std::vector<Vec3> Shown(const CityController& city) {
		std::vector<Vec3> out;
		for (const auto& h : city._patterns)
			if (h->_meshRenderer->Enabled()) out.push_back(h->GetTransform().LocalPosition());
		return out;
	}
	TestRuntime rt;
	CitySettings settings;
};

TEST_F(CityControllerTest, TheWindowAroundThePositionShowsItsTilesAndHidesTheRest) {
	CityController& city = Start();
	// These settings give tiles 60 wide. From -100 / 60 to 100 / 60 the window covers indices -2
	// to 1 on each axis, so 16 of the 25 tiles show.
	ASSERT_EQ(city._patterns.size(), 25u);
	const auto mesh = city._patterns[0]->_meshFilter->sharedMesh;
	ASSERT_TRUE(mesh);
	EXPECT_EQ(mesh->VertexCount(), 25u * 24u); // PatternGridSize 5
	std::vector<Vec3> expected;
	for (int x = -2; x <= 1; ++x)
		for (int z = -2; z <= 1; ++z)
			expected.push_back({60.0f * static_cast<float>(x), -0.5f, 60.0f * static_cast<float>(z)});
	// Compares order as well as content: x is the outer loop and z the inner one.
	EXPECT_EQ(Shown(city), expected);
	for (const auto& h : city._patterns)
		EXPECT_EQ(h->_meshFilter->sharedMesh, mesh) << "one mesh serves every tile";

	city.Redraw({200, 0, 0}); // x from F(100/60) = 1 to F(300/60) = 5, z from -2 to 1
	// Five columns by four rows, more than the 16 shown at first, so tiles that were hidden have
	// been switched on again.
	EXPECT_EQ(Shown(city).size(), 20u);
	EXPECT_EQ(Shown(city).front(), (Vec3{60, -0.5f, -120}));
}

TEST_F(CityControllerTest, SettingsThatCannotMakeACityLogAndDrawNothing) {
	struct Bad {
		const char* name;
		void (*spoil)(CitySettings&);
		const char* field;
	} cases[] = {
	    {"grid of one", [](CitySettings& s) { s.GridSize = 1; }, "GridSize"},
	    {"spacing below one", [](CitySettings& s) { s.Spacing = 0.5f; }, "Spacing"},
	    {"a negative window", [](CitySettings& s) { s.ClipPlane = -1; }, "ClipPlane"},
	    {"past 16-bit indices",
	     [](CitySettings& s) {
		     // By the arithmetic in DerivedSizesRoundHalfToEven, a tile would be 1 + R(400 / 7) =
		     // 58 wide with 57 × 57 boxes. That is 77976 vertices, past the 65536 that 16-bit
		     // indices can address.
		     s.Spacing = 1;
		     s.GridSize = 8;
		     s.ClipPlane = 200;
	     },
	     "ClipPlane"},
	};
	for (const Bad& c : cases) {
		SCOPED_TRACE(c.name);
		CitySettings saved = settings;
		c.spoil(settings);
		// Check gives a true value when something is wrong, and its field names the setting to
		// blame.
		ASSERT_TRUE(settings.Check()) << c.name;
		EXPECT_EQ(settings.Check().field, c.field);
		ExpectLog(LogLevel::Error, "CityController: city settings 'city': " + std::string(c.field));
		CityController& city = Start();
		EXPECT_TRUE(city._patterns.empty());
		// Undoes the spoiling so that each row has exactly one fault.
		settings = saved;
	}
}

TEST(CitySettingsFileTest, ABadFileIsNamedAtLoad) {
	TestRuntime rt;
	// The loader has to know the settings type before the text arrives.
	Game::Configs::Gameplay::RegisterCityAssets(AssetSystem::Current());
	ExpectLog(LogLevel::Error, "city.json: Game.Configs.Gameplay.CitySettings 'city': field 'GridSize' 1 is "
	                           "below 2; no city is drawn");
	AssetSystem::Current().LoadTexts({{"city.json", R"({"HeightRange": [5, 9], "SizeRange": [2, 3],
	    "OffsetRange": [0, 0], "GridSize": 1, "Spacing": 8, "ClipPlane": 60, "DepthY": -0.5})"}});
	// The faulty settings are reported but still registered, so a lookup finds them; refusing to
	// draw is left to the controller.
	ASSERT_NE(Assets<CitySettings>::Find("city"), nullptr);
}

TEST(CityComponentTest, BuildsItsOwnMeshFromItsFields) {
	TestRuntime rt;
	SceneObject& o = rt.Create("City");
	auto& city = o.AddComponent<Game::Components::CityComponent>();
	city.MeshFilter = HandleOf(o.AddComponent<MeshFilter>());
	// Equal ends fix every building's height at 3, which makes the top of the bounds exact below.
	city.HeightRange = {3, 3};
	city.SizeRange = {1, 1};
	// These three values are the second row of DerivedSizesRoundHalfToEven, which yields a pattern
	// grid of 3 and not the 6 given here.
	city.GridSize = 6;
	city.Spacing = 8;
	city.ClipPlane = 60;
	city.Generate();
	ASSERT_TRUE(city.MeshFilter->sharedMesh);
	EXPECT_EQ(city.MeshFilter->sharedMesh->VertexCount(), 9u * 24u); // 3 × 3 buildings
	EXPECT_FLOAT_EQ(city.MeshFilter->sharedMesh->GetBounds().Max().y, 3);
}

} // namespace
