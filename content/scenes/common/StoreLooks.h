#pragma once
// The store's skins and pets as primitive models, each in its own colours: the same builder
// dresses the player, draws the pet that follows it and poses the item for its store picture.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine
class Player;

namespace Content {

// The skin and pet keys the looks know, in the store's order ("pet_none" has no model).
const std::vector<std::string_view>& SkinKeys();
const std::vector<std::string_view>& PetKeys();

// The main colour of a skin's clothes (its store tab and badge wear it).
Engine::Color SkinColor(std::string_view key);
// A 2 m figure standing on its origin (feet at 0), facing +z.
Engine::SceneObject& BuildSkinLook(Engine::SceneBuildContext& ctx, std::string_view key,
                                   Engine::Transform& parent);
// A small animal standing on its origin, facing +z; null for a key without a model.
Engine::SceneObject* BuildPetLook(Engine::SceneBuildContext& ctx, std::string_view key,
                                  Engine::Transform& parent);

// Gives the player every skin (the default one shown) and a pet that trails it, and adds two
// ItemDisplayers to the player, skins first, pets second, that show the equipped ones.
void DressPlayer(Engine::SceneBuildContext& ctx, Player& player);

} // namespace Content
