/*
 * Turns authored records into item kinds and gives each kind a template to instantiate. Read fills
 * the fields and OnAssetLoad then builds model3D from them, so the fields must be in place before
 * the template is used. MakeItemPrefab wraps a builder that adds the physics, layout and item
 * components to a root object, then hangs the visible parts under it as children. Those parts come
 * from AddLook, once for a plain kind and three times for a cloth one.
 */
#include "game/world/ResourceSystem/ResourceSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Log.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/world/MachineSystem/RecipeListSO.h"
#include "game/world/ResourceSystem/ClothFolding.h"
#include "game/world/ResourceSystem/Resource.h"

using namespace Engine;

namespace {

// Leaves the caller's value in force when the key is absent or unreadable, and also, after
// reporting an error, when the list has the wrong length: a size of two numbers keeps the old
// size.
Vec3 ReadVec3(AssetReader& reader, std::string_view key, Vec3 fallback) {
	std::vector<float> v;
	if (!reader.Field(key, v) || !reader.Has(key)) return fallback;
	if (v.size() != 3) {
		reader.Error(key, "should hold three numbers");
		return fallback;
	}
	return {v[0], v[1], v[2]};
}

PrimitiveType PrimitiveOf(ItemShape shape) {
	switch (shape) {
	case ItemShape::Cylinder:
		return PrimitiveType::Cylinder;
	case ItemShape::Sphere:
		return PrimitiveType::Sphere;
	case ItemShape::Box:
		break;
	}
	// Box breaks out of the switch to reach this line, so a value outside the enum also becomes a
	// cube.
	return PrimitiveType::Cube;
}

SceneObject& AddLook(SceneObject& root, std::string name, PrimitiveType type, Color color, Vec3 scale,
                     Vec3 at) {
	SceneObject& look = CreateObject(std::move(name), &root.GetTransform());
	look.GetTransform().SetLocalPosition(at);
	look.GetTransform().SetLocalScale(scale);
	AddPrimitive(look, type, color);
	return look;
}

// Clothing: a flat folded pile, or the garment hanging above its hanger.
void AddClothLooks(SceneObject& root, const ResourceSO& kind) {
	auto& cloth = root.AddComponent<ClothFolding>();
	Vec3 s = kind.size;
	cloth.folded = AddLook(root, "Folded", PrimitiveType::Cube, kind.color, s, {}).GetHandle();
	// With a size of {0.4, 0.25, 0.4} the garment is 0.4 wide, 0.6 high and 0.125 deep. Centred at
	// height 0.3 it reaches from 0 to 0.6, which is where the hanger bar is placed.
	auto& unfolded = AddLook(root, "Unfolded", PrimitiveType::Cube, kind.color, {s.x, s.x * 1.5f, s.y * 0.5f},
	                         {0, s.x * 0.75f, 0});
	auto& hanger =
	    AddLook(root, "Hanger", PrimitiveType::Cube, Color::Gray(), {s.x, 0.03f, 0.03f}, {0, s.x * 1.5f, 0});
	// A new cloth item starts folded; the other two looks exist from the start but stay inactive,
	// and the handles give ClothFolding access to all three.
	unfolded.SetActive(false);
	hanger.SetActive(false);
	cloth.unfolded = unfolded.GetHandle();
	cloth.hanger = hanger.GetHandle();
}

} // namespace

void ResourceSO::Read(AssetReader& reader) {
	reader.Field("id", id);
	if (id.empty()) id = name;
	reader.Field("displayName", displayName);
	reader.Field("description", description);
	reader.Field("icon", icon);
	reader.Field("shape", shape);
	reader.Field("cloth", cloth);
	std::string hex;
	// The colour is parsed into a separate value and taken over only when parsing succeeds, so a
	// bad string reports an error and keeps the previous colour.
	if (reader.Field("color", hex) && !hex.empty()) {
		bool ok = false;
		Color c = Color::FromHex(hex, &ok);
		if (ok)
			color = c;
		else
			reader.Error("color", "should be a hex colour");
	}
	size = ReadVec3(reader, "size", size);
}

void ResourceSO::OnAssetLoad() {
	if (!model3D.IsValid()) model3D = MakeItemPrefab(*this);
}

Prefab MakeItemPrefab(const ResourceSO& kind) {
	// The builder captures the kind by reference and stores its address in each item's Resource,
	// so the kind must outlive both the template and the items made from it.
	return Prefab{kind.id, [&kind](SceneObject& root) {
		              auto& box = root.AddComponent<BoxCollider>();
		              box.isTrigger = true;
		              box.size = kind.size;
		              auto& body = root.AddComponent<Rigidbody>();
		              body.isKinematic = true;
		              body.useGravity = false;
		              root.AddComponent<TamrokGame::LayoutSystem::Layout3DElement>().dimensions = kind.size;
		              root.AddComponent<Resource>().data = &kind;
		              if (kind.cloth)
			              AddClothLooks(root, kind);
		              else
			              AddLook(root, "Look", PrimitiveOf(kind.shape), kind.color, kind.size, {});
	              }};
}

void RegisterWorldAssets(AssetSystem& assets) {
	assets.Register<ResourceSO>("item_kinds");
	assets.Register<RecipeListSO>("recipes");
}
