#pragma once
// Guest outfits: hairs, tops, bottoms and shoes worn over a guest's capsule look, with a colour
// slot for each kind of garment and for the skin.

namespace Engine {
class SceneObject;
}
class DressChanger;

namespace Content {

// Dresses the look (a capsule 2 m tall) in every alternative, adds the DressChanger with its eight
// colour slots to `character`, and draws a first outfit and its colours.
DressChanger& BuildGuestOutfit(Engine::SceneObject& character, Engine::SceneObject& look);

} // namespace Content
