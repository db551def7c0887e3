#pragma once
// An item kind: towels, toilet paper, meal trays, clothing. A data asset shared by reference for the
// whole run; kinds are compared by identity in play, and only save records and the bag HUD go
// through `id`. `model3D` is the template every source, machine and loader instantiates; for kinds
// read from "item_kinds.json" it is built from the record's shape, colour and size.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}

enum class ItemShape { Box = 0, Cylinder = 1, Sphere = 2 };

class ResourceSO : public Engine::Asset {
public:
	std::string id;          // written in save records; lower_snake_case, never ":" or ","
	std::string displayName; // authored; no code reads it
	std::string description; // authored; no code reads it
	std::string icon;        // authored; no code reads it
	Engine::Prefab model3D;  // the physical item; carries a Resource whose data is this kind

	// The stand-in look the built template uses.
	ItemShape shape = ItemShape::Box;
	Engine::Color color = Engine::Color::White();
	Engine::Vec3 size{0.4f, 0.25f, 0.4f}; // metres; also the Layout3DElement's dimensions
	bool cloth = false;                   // adds folded, unfolded and hanger looks

	void Read(Engine::AssetReader& reader) override;
	// Builds model3D from the look fields, unless code set its own template.
	void OnAssetLoad() override;
};

// The default template of a kind: a root with a trigger box of `size`, a kinematic body so zones
// notice it, a Layout3DElement, the Resource, and a primitive child of the kind's colour (plus the
// three looks of a cloth kind).
Engine::Prefab MakeItemPrefab(const ResourceSO& kind);

// Binds "item_kinds.json" to ResourceSO and "recipes.json" to RecipeListSO.
void RegisterWorldAssets(Engine::AssetSystem& assets);
