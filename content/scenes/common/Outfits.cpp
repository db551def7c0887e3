/*
 * Puts every garment alternative on the look at once as simple white shapes, then leaves it to a
 * DressChanger to choose among them and colour them. The shapes are made first, next the lists of
 * alternatives and the colour slots that refer to them, and the first draw comes last because it
 * works on those lists. Shapes hang under the look and follow it; the DressChanger sits on the
 * character.
 */
#include "content/scenes/common/Outfits.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/Outfits/DressChanger.h"
#include "game/guests/Outfits/DressColor.h"

namespace Content {

using namespace Engine;

namespace {

using Palette = std::initializer_list<Color>;

// A palette doesn't own a copy of its colours: it points to an array that lives as long as this
// constant. That makes passing it by value cheap, but a palette kept from a temporary list would
// dangle.
const Palette Skins{
    {0.96f, 0.8f, 0.66f, 1}, {0.87f, 0.66f, 0.5f, 1}, {0.66f, 0.46f, 0.32f, 1}, {0.45f, 0.3f, 0.2f, 1}};
const Palette Tops{{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.5f, 0.85f, 1}, {0.3f, 0.7f, 0.4f, 1},
                   {0.95f, 0.75f, 0.2f, 1},  {0.6f, 0.35f, 0.7f, 1},  {0.95f, 0.95f, 0.95f, 1}};
const Palette Bottoms{{0.2f, 0.3f, 0.55f, 1},
                      {0.3f, 0.4f, 0.7f, 1},
                      {0.7f, 0.6f, 0.42f, 1},
                      {0.15f, 0.15f, 0.17f, 1},
                      {0.4f, 0.42f, 0.3f, 1}};
const Palette Hairs{{0.1f, 0.08f, 0.06f, 1},
                    {0.4f, 0.25f, 0.12f, 1},
                    {0.9f, 0.78f, 0.45f, 1},
                    {0.7f, 0.3f, 0.12f, 1},
                    {0.75f, 0.75f, 0.75f, 1}};
const Palette Shoes{
    {0.95f, 0.95f, 0.95f, 1}, {0.12f, 0.12f, 0.12f, 1}, {0.45f, 0.28f, 0.15f, 1}, {0.8f, 0.2f, 0.2f, 1}};

// A garment in the look's own space: y from -1 (feet) to 1 (the top of the head).
SceneObject& Garment(SceneObject& parent, std::string name, Vec3 local, Vec3 scale, PrimitiveType type) {
	// White is a placeholder until a colour slot gives the garment its material. Scales are
	// relative to the look, so widths a little over 1 keep the clothes outside the body.
	SceneObject& o = CreateObject(std::move(name), &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	o.GetTransform().SetLocalScale(scale);
	AddPrimitive(o, type, Color::White());
	return o;
}

// The object must already have a MeshRenderer, as there is no check; Garment provides one through
// AddPrimitive.
Handle<MeshRenderer> RendererOf(SceneObject& o) {
	return HandleOf(*o.GetComponent<MeshRenderer>());
}

// The colour slot of the garments, with one alternative per colour of the palette.
Handle<DressColor> Slot(SceneObject& holder, std::initializer_list<SceneObject*> garments, Palette palette) {
	// Adds a new component on each call. The look ends up with two, for skin and for hair, so use
	// the returned handle rather than searching the object for its DressColor.
	auto& slot = holder.AddComponent<DressColor>();
	// Garments in one slot share the chosen colour, which keeps a pair of shoes matching and gives
	// the three hairs one palette.
	for (SceneObject* garment : garments)
		slot.cloth.meshRenderers.push_back(RendererOf(*garment));
	// Each alternative is a list with a single material, in the palette's order.
	for (Color color : palette)
		slot.cloth.alternatives.push_back(MaterialList{{Material{color}}});
	return HandleOf(slot);
}

} // namespace

DressChanger& BuildGuestOutfit(SceneObject& character, SceneObject& look) {
	SceneObject& hoodie = Garment(look, "Hoodie", {0, 0.12f, 0}, {1.1f, 0.4f, 1.1f}, PrimitiveType::Cylinder);
	SceneObject& tshirt =
	    Garment(look, "Tshirt", {0, 0.25f, 0}, {1.07f, 0.26f, 1.07f}, PrimitiveType::Cylinder);
	SceneObject& pants =
	    Garment(look, "Pants", {0, -0.55f, 0}, {1.04f, 0.42f, 1.04f}, PrimitiveType::Cylinder);
	SceneObject& shorts =
	    Garment(look, "Shorts", {0, -0.3f, 0}, {1.06f, 0.18f, 1.06f}, PrimitiveType::Cylinder);
	SceneObject& skirt = Garment(look, "Skirt", {0, -0.35f, 0}, {1.3f, 0.22f, 1.3f}, PrimitiveType::Cylinder);
	SceneObject& bob = Garment(look, "HairBob", {0, 0.8f, 0}, {1.1f, 0.55f, 1.1f}, PrimitiveType::Sphere);
	SceneObject& cap =
	    Garment(look, "HairCap", {0, 0.92f, 0}, {1.06f, 0.12f, 1.06f}, PrimitiveType::Cylinder);
	SceneObject& bun = Garment(look, "HairBun", {0, 1.05f, 0}, {0.5f, 0.4f, 0.5f}, PrimitiveType::Sphere);
	// An unscaled holder for both shoes, which gives their common slot a place to sit.
	SceneObject& shoesHolder = CreateObject("ShoePair", &look.GetTransform());
	SceneObject& left =
	    Garment(shoesHolder, "ShoeLeft", {-0.25f, -0.96f, 0.12f}, {0.38f, 0.08f, 0.6f}, PrimitiveType::Cube);
	SceneObject& right =
	    Garment(shoesHolder, "ShoeRight", {0.25f, -0.96f, 0.12f}, {0.38f, 0.08f, 0.6f}, PrimitiveType::Cube);

	auto& dresser = character.AddComponent<DressChanger>();
	// The three lists allow 3 × 2 × 3 = 18 combinations of hair, top and bottom. Shoes are in none
	// of them, so they vary in colour alone.
	dresser.hairs = {bob.GetHandle(), cap.GetHandle(), bun.GetHandle()};
	dresser.upDresses = {hoodie.GetHandle(), tshirt.GetHandle()};
	dresser.downDresses = {pants.GetHandle(), shorts.GetHandle(), skirt.GetHandle()};
	// In DressColorType order: body, hoodie, pants, shortt, tshirt, skirt, hair, shoes.
	dresser.dressColors = {Slot(look, {&look}, Skins),
	                       Slot(hoodie, {&hoodie}, Tops),
	                       Slot(pants, {&pants}, Bottoms),
	                       Slot(shorts, {&shorts}, Bottoms),
	                       Slot(tshirt, {&tshirt}, Tops),
	                       Slot(skirt, {&skirt}, Tops),
	                       Slot(look, {&bob, &cap, &bun}, Hairs),
	                       Slot(shoesHolder, {&left, &right}, Shoes)};
	// Both calls need the lists and slots filled above; moved further up, they would find nothing
	// to choose from.
	dresser.ChangeDress();
	dresser.ChangeColorAll();
	return dresser;
}

} // namespace Content
