/*
 * Assembles the player's outfits, hats, shoes and pets out of coloured primitives and hooks them
 * to the components that show the equipped ones. A key string runs through it all: OutfitOf turns
 * it into colours and a hat kind, BuildSkinLook and BuildPetLook turn it into a model named after
 * it, and DressPlayer files that model's handle under the same key in an ItemDisplayer.
 * DressPlayer builds all the models up front and applies the saved choices last, once both lists
 * are filled.
 */
#include "content/scenes/common/StoreLooks.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/StoreSystem/ItemDisplayer.h"
#include "game/presentation/Rig/ShoeAttacher.h"
#include "game/presentation/Store/PetFollower.h"
#include "game/world/Player.h"

namespace Content {

using namespace Engine;
using TamrokGame::StoreSystem::ItemDisplay;
using TamrokGame::StoreSystem::ItemDisplayer;

namespace {

constexpr Color SkinTone{0.95f, 0.8f, 0.65f, 1};
constexpr Color ShoeBrown{0.35f, 0.2f, 0.12f, 1};
constexpr Color SoleCream{0.92f, 0.88f, 0.8f, 1};

// What tells one skin from another. The body shape is the same for each key and lives in
// BuildSkinLook, so a new skin needs only a set of these values unless it wants a new hat.
struct Outfit {
	Color body;  // shirt or coat
	Color legs;  // trousers
	Color hat;   // brim and crown
	int hatKind; // 0 none, 1 brimmed, 2 cap, 3 tall, 4 helmet, 5 ranger's flat brim
	// Drawn as the belt of each outfit, and also as the peak of hat kind 2 and the band of kind 5.
	Color trim;  // a scarf, a bandana, a belt
};

// A key with no branch here falls through to the plain blue clothes, and skin_default gets its
// look that way. A key added to SkinKeys therefore builds at once, but looks like the default
// until it has a branch of its own.
Outfit OutfitOf(std::string_view key) {
	if (key == "skin_cowboy")
		return {{0.75f, 0.45f, 0.2f, 1},
		        {0.25f, 0.3f, 0.5f, 1},
		        {0.55f, 0.35f, 0.15f, 1},
		        1,
		        {0.85f, 0.15f, 0.15f, 1}};
	if (key == "skin_trucker")
		return {{0.85f, 0.2f, 0.2f, 1},
		        {0.2f, 0.25f, 0.4f, 1},
		        {0.95f, 0.95f, 0.95f, 1},
		        2,
		        {0.2f, 0.45f, 0.85f, 1}};
	if (key == "skin_chef")
		return {{0.97f, 0.97f, 0.97f, 1},
		        {0.2f, 0.2f, 0.22f, 1},
		        {0.98f, 0.98f, 0.98f, 1},
		        3,
		        {0.9f, 0.3f, 0.3f, 1}};
	if (key == "skin_biker")
		return {{0.12f, 0.12f, 0.14f, 1},
		        {0.2f, 0.22f, 0.3f, 1},
		        {0.15f, 0.15f, 0.18f, 1},
		        4,
		        {0.9f, 0.55f, 0.1f, 1}};
	if (key == "skin_ranger")
		return {{0.35f, 0.5f, 0.25f, 1},
		        {0.45f, 0.38f, 0.25f, 1},
		        {0.55f, 0.45f, 0.25f, 1},
		        5,
		        {0.9f, 0.8f, 0.3f, 1}};
	return {{0.2f, 0.45f, 0.95f, 1}, {0.22f, 0.25f, 0.35f, 1}, {}, 0, {0.98f, 0.78f, 0.22f, 1}};
}

// Callers hang each part directly from the root of its model, so the scale set here stretches that
// part alone. A part hung from another part would take on both scales.
SceneObject& Part(SceneBuildContext& ctx, Transform& parent, const char* name, Vec3 at, Vec3 scale,
                  PrimitiveType type, Color color) {
	SceneObject& o = ctx.CreateObject(name, at, &parent);
	o.GetTransform().SetLocalScale(scale);
	AddPrimitive(o, type, color);
	return o;
}

// Heights depend on the head in BuildSkinLook: centred at 1.65 with scale 0.5, a unit sphere tops
// out at 1.65 + 0.25 = 1.9. The brims at 1.86 sit just under that, so no gap shows; moving the
// head means moving these too. Kind 0 adds nothing.
void BuildHat(SceneBuildContext& ctx, Transform& look, const Outfit& o) {
	switch (o.hatKind) {
	case 1: // a wide brim and a dented crown
		Part(ctx, look, "Brim", {0, 1.86f, 0}, {0.95f, 0.04f, 0.95f}, PrimitiveType::Cylinder, o.hat);
		Part(ctx, look, "Crown", {0, 1.98f, 0}, {0.5f, 0.14f, 0.5f}, PrimitiveType::Cylinder, o.hat);
		break;
	case 2: // a cap with its peak forward
		Part(ctx, look, "Cap", {0, 1.88f, 0}, {0.55f, 0.12f, 0.55f}, PrimitiveType::Cylinder, o.hat);
		Part(ctx, look, "Peak", {0, 1.82f, 0.32f}, {0.4f, 0.04f, 0.3f}, PrimitiveType::Cube, o.trim);
		break;
	case 3: // a tall toque
		Part(ctx, look, "Toque", {0, 2.05f, 0}, {0.5f, 0.28f, 0.5f}, PrimitiveType::Cylinder, o.hat);
		Part(ctx, look, "Puff", {0, 2.32f, 0}, {0.62f, 0.25f, 0.62f}, PrimitiveType::Sphere, o.hat);
		break;
	case 4: // a round helmet with a visor
		Part(ctx, look, "Helmet", {0, 1.8f, 0}, {0.66f, 0.6f, 0.66f}, PrimitiveType::Sphere, o.hat);
		Part(ctx, look, "Visor", {0, 1.75f, 0.28f}, {0.45f, 0.15f, 0.12f}, PrimitiveType::Cube,
		     {0.3f, 0.6f, 0.9f, 1});
		break;
	case 5: // a flat brim with a band
		Part(ctx, look, "Brim", {0, 1.86f, 0}, {0.85f, 0.03f, 0.85f}, PrimitiveType::Cylinder, o.hat);
		Part(ctx, look, "Crown", {0, 1.97f, 0}, {0.48f, 0.12f, 0.48f}, PrimitiveType::Cylinder, o.hat);
		Part(ctx, look, "Band", {0, 1.9f, 0}, {0.5f, 0.03f, 0.5f}, PrimitiveType::Cylinder, o.trim);
		break;
	default:
		break;
	}
}

// The player's own shoes, worn under every outfit: made on the player, each is fitted onto a foot
// of the body at its first frame, so the shoes fall with the body when it goes limp.
void FitShoes(SceneBuildContext& ctx, Transform& player, Transform& body) {
	SceneObject& pair = ctx.CreateObject("Shoes", &player);
	for (float side : {-1.0f, 1.0f}) {
		const char* name = side < 0 ? "FootL" : "FootR";
		// An empty marker for the shoe to follow. DressPlayer puts the body 1 above the player's
		// origin, so -1 brings the foot back to the ground, at x -0.16 for the left and 0.16 for
		// the right.
		SceneObject& foot = ctx.CreateObject(name, {0.16f * side, -1.0f, 0}, &body);
		SceneObject& shoe = ctx.CreateObject(side < 0 ? "ShoeL" : "ShoeR", &pair.GetTransform());
		Part(ctx, shoe.GetTransform(), "Upper", {0, 0.08f, 0}, {0.22f, 0.13f, 0.36f}, PrimitiveType::Cube,
		     ShoeBrown);
		// A unit cube 0.03 high centred at 0.015 runs from 0 to 0.03, so the sole rests on the
		// shoe's origin. The upper starts at 0.08 - 0.065 = 0.015 and so sinks into it without a
		// gap.
		Part(ctx, shoe.GetTransform(), "Sole", {0, 0.015f, 0.01f}, {0.24f, 0.03f, 0.4f}, PrimitiveType::Cube,
		     SoleCream);
		auto& fit = shoe.AddComponent<ShoeAttacher>();
		// The shoe itself stays under the player's "Shoes" object; this handle is its only link to
		// the foot, so the foot has to exist first.
		fit.parent = HandleOf(foot.GetTransform());
		fit.offset = {0, 0, 0.08f}; // toes out in front of the trouser leg
		fit.rotation = {0, 6.0f * side, 0};
	}
}

} // namespace

// The static vector and the literals behind its views last as long as the program, so the returned
// reference can be kept.
const std::vector<std::string_view>& SkinKeys() {
	static const std::vector<std::string_view> keys = {"skin_default", "skin_cowboy", "skin_trucker",
	                                                   "skin_chef",    "skin_biker",  "skin_ranger"};
	return keys;
}

const std::vector<std::string_view>& PetKeys() {
	static const std::vector<std::string_view> keys = {"pet_none", "pet_dog", "pet_cat", "pet_parrot"};
	return keys;
}

Color SkinColor(std::string_view key) {
	return OutfitOf(key).body;
}

// The root stays unscaled at the parent's origin, and the heights below count from the ground. The
// legs show the pattern: a capsule two units tall, scaled by 0.45 and centred at 0.45, spans 0 to
// 0.9 and overlaps the torso, which starts at 1.1 - 0.42 = 0.68.
SceneObject& BuildSkinLook(SceneBuildContext& ctx, std::string_view key, Transform& parent) {
	const Outfit o = OutfitOf(key);
	SceneObject& look = ctx.CreateObject(std::string(key), &parent);
	Transform& t = look.GetTransform();
	Part(ctx, t, "Legs", {0, 0.45f, 0}, {0.6f, 0.45f, 0.5f}, PrimitiveType::Capsule, o.legs);
	Part(ctx, t, "Torso", {0, 1.1f, 0}, {0.8f, 0.42f, 0.62f}, PrimitiveType::Capsule, o.body);
	Part(ctx, t, "Belt", {0, 0.8f, 0}, {0.72f, 0.06f, 0.56f}, PrimitiveType::Cylinder, o.trim);
	Part(ctx, t, "Head", {0, 1.65f, 0}, {0.5f, 0.5f, 0.5f}, PrimitiveType::Sphere, SkinTone);
	Part(ctx, t, "Nose", {0, 1.63f, 0.25f}, {0.12f, 0.1f, 0.12f}, PrimitiveType::Cube, SkinTone);
	Part(ctx, t, "ArmL", {-0.48f, 1.05f, 0}, {0.2f, 0.34f, 0.2f}, PrimitiveType::Capsule, o.body);
	Part(ctx, t, "ArmR", {0.48f, 1.05f, 0}, {0.2f, 0.34f, 0.2f}, PrimitiveType::Capsule, o.body);
	BuildHat(ctx, t, o);
	return look;
}

// Dog and cat share one body and differ only in colours, ear height and tail length; the parrot
// has its own. "pet_none" and unknown keys create no object, so callers must check for null.
SceneObject* BuildPetLook(SceneBuildContext& ctx, std::string_view key, Transform& parent) {
	if (key == "pet_dog" || key == "pet_cat") {
		const bool dog = key == "pet_dog";
		const Color fur = dog ? Color{0.7f, 0.5f, 0.3f, 1} : Color{0.35f, 0.35f, 0.38f, 1};
		const Color patch = dog ? Color{0.95f, 0.92f, 0.85f, 1} : Color{0.95f, 0.6f, 0.2f, 1};
		SceneObject& pet = ctx.CreateObject(std::string(key), &parent);
		Transform& t = pet.GetTransform();
		Part(ctx, t, "Body", {0, 0.32f, 0}, {0.32f, 0.3f, 0.6f}, PrimitiveType::Capsule, fur);
		Part(ctx, t, "Head", {0, 0.55f, 0.32f}, {0.3f, 0.28f, 0.3f}, PrimitiveType::Sphere, fur);
		Part(ctx, t, "Snout", {0, 0.5f, 0.48f}, {0.14f, 0.11f, 0.14f}, PrimitiveType::Sphere, patch);
		Part(ctx, t, "EarL", {-0.1f, 0.72f, 0.3f}, {0.08f, dog ? 0.14f : 0.12f, 0.06f}, PrimitiveType::Cube,
		     patch);
		Part(ctx, t, "EarR", {0.1f, 0.72f, 0.3f}, {0.08f, dog ? 0.14f : 0.12f, 0.06f}, PrimitiveType::Cube,
		     patch);
		Part(ctx, t, "Tail", {0, 0.45f, -0.36f}, {0.07f, dog ? 0.2f : 0.3f, 0.07f}, PrimitiveType::Capsule,
		     fur);
		for (int i = 0; i < 4; ++i) {
			// The low bit of i picks the side and i < 2 the front pair: 0 is front left (-0.1,
			// 0.16), 1 front right, 2 back left and 3 back right (0.1, -0.16).
			const float x = i % 2 ? 0.1f : -0.1f, z = i < 2 ? 0.16f : -0.16f;
			Part(ctx, t, "Leg", {x, 0.1f, z}, {0.08f, 0.1f, 0.08f}, PrimitiveType::Cylinder, fur);
		}
		return &pet;
	}
	if (key == "pet_parrot") {
		SceneObject& pet = ctx.CreateObject(std::string(key), &parent);
		Transform& t = pet.GetTransform();
		Part(ctx, t, "Perch", {0, 0.3f, 0}, {0.06f, 0.3f, 0.06f}, PrimitiveType::Cylinder,
		     {0.5f, 0.35f, 0.2f, 1});
		Part(ctx, t, "Body", {0, 0.78f, 0}, {0.24f, 0.24f, 0.24f}, PrimitiveType::Capsule,
		     {0.15f, 0.75f, 0.3f, 1});
		Part(ctx, t, "Head", {0, 1.04f, 0.04f}, {0.2f, 0.2f, 0.2f}, PrimitiveType::Sphere,
		     {0.9f, 0.2f, 0.15f, 1});
		Part(ctx, t, "Beak", {0, 1.02f, 0.15f}, {0.07f, 0.07f, 0.1f}, PrimitiveType::Cube,
		     {0.98f, 0.8f, 0.2f, 1});
		Part(ctx, t, "WingL", {-0.13f, 0.78f, 0}, {0.05f, 0.2f, 0.16f}, PrimitiveType::Cube,
		     {0.2f, 0.4f, 0.9f, 1});
		Part(ctx, t, "WingR", {0.13f, 0.78f, 0}, {0.05f, 0.2f, 0.16f}, PrimitiveType::Cube,
		     {0.2f, 0.4f, 0.9f, 1});
		Part(ctx, t, "Tail", {0, 0.55f, -0.1f}, {0.08f, 0.2f, 0.04f}, PrimitiveType::Cube,
		     {0.9f, 0.2f, 0.15f, 1});
		return &pet;
	}
	return nullptr;
}

// Call once per player, since each call adds a fresh body, pet and pair of displayers. The skins
// reference is used again after more components join the same object, so this relies on references
// from AddComponent staying valid.
void DressPlayer(SceneBuildContext& ctx, Player& player) {
	SceneObject& p = player.GetObject();
	// The worn look hangs from the player's body, the part a ragdoll topples when the player is
	// caught, so the outfit falls with the player.
	SceneObject& body = ctx.CreateObject("Body", {0, 1, 0}, &p.GetTransform());
	// Undoes the body's height of 1, so the looks stand with their feet at the player's origin
	// while still hanging from the body.
	SceneObject& wardrobe = ctx.CreateObject("Skins", {0, -1, 0}, &body.GetTransform());
	auto& skins = p.AddComponent<ItemDisplayer>();
	for (std::string_view key : SkinKeys()) {
		SceneObject& look = BuildSkinLook(ctx, key, wardrobe.GetTransform());
		// The default look is filed twice, under its own key and under NoItem, with one model
		// behind both entries. Six keys thus give seven entries.
		skins.items.push_back({std::string(key), look.GetHandle()});
		// Nothing equipped yet means the default clothes.
		if (key == "skin_default") skins.items.push_back({std::string(SaveData::NoItem), look.GetHandle()});
	}
	FitShoes(ctx, p.GetTransform(), body.GetTransform());
	// Created without a parent at the player's position, so it does not move rigidly with the
	// player; PetFollower gets the player as its target instead.
	SceneObject& pet = ctx.CreateObject("Pet", p.GetTransform().Position());
	pet.GetTransform().SetLocalScale({1.4f, 1.4f, 1.4f}); // readable from the follow camera
	auto& follower = pet.AddComponent<PetFollower>();
	follower.target = HandleOf(p.GetTransform());
	auto& pets = p.AddComponent<ItemDisplayer>();
	// "pet_none" yields null and gets no entry, which leaves three: dog, cat and parrot.
	for (std::string_view key : PetKeys())
		if (SceneObject* look = BuildPetLook(ctx, key, pet.GetTransform()))
			pets.items.push_back({std::string(key), look->GetHandle()});
	// Until the store announces what is worn, the saved choices show.
	skins.OnItemEquipped(SaveData::GetEquippedItem(TamrokGame::StoreSystem::StoreItemType::Skin));
	pets.OnItemEquipped(SaveData::GetEquippedItem(TamrokGame::StoreSystem::StoreItemType::Pet));
}

} // namespace Content
