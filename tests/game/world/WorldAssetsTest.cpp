/*
 * Loads the real content files, then follows one kind to its prefab and one recipe list to its
 * items, so broken references between data and code show up here.
 */
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "game/world/MachineSystem/RecipeListSO.h"
#include "game/world/ResourceSystem/ClothFolding.h"
#include "game/world/ResourceSystem/Resource.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(WorldAssetsTest, ShippedKindsAndRecipesLoadAndBuildTheirItems) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	auto& assets = AssetSystem::Current();
	RegisterWorldAssets(assets);
	assets.LoadFile(std::string(WAYSIDE_SOURCE_DIR) + "/content/assets/item_kinds.json");
	assets.LoadFile(std::string(WAYSIDE_SOURCE_DIR) + "/content/assets/recipes.json");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	// An exact total: adding or removing a shipped kind means changing this number.
	EXPECT_EQ(Assets<ResourceSO>::All().size(), 13u);
	ResourceSO* shirt = Assets<ResourceSO>::Get("shirt");
	ASSERT_NE(shirt, nullptr);
	EXPECT_EQ(shirt->displayName, "Shirt");
	SceneObject* item = Instantiate(shirt->model3D, {}, Quat::Identity()).Get();
	ASSERT_NE(item, nullptr);
	EXPECT_EQ(item->GetComponent<Resource>()->data, shirt);
	EXPECT_NE(item->GetComponent<ClothFolding>(), nullptr);
	auto recipes = Assets<RecipeListSO>::Get("sewing")->ToRecipes();
	// Must stop the test on a mismatch, since recipes[1] is read next; the checks also depend on
	// the order of recipes in the file.
	ASSERT_EQ(recipes.size(), 2u);
	EXPECT_EQ(recipes[1].inputs.size(), 2u);
	EXPECT_EQ(recipes[1].outputs[0], Assets<ResourceSO>::Get("jacket"));
}

} // namespace
