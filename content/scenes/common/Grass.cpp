/*
 * Assembles a mowable grass patch, and the mower that cuts it, from plain scene objects.
 * BuildGrassPatch does the main work: a hand-placed patch calls it directly, while the prefab runs
 * it and then shrinks the root. Within it the badge is built before the two trigger components,
 * because both store a handle to it and its resting scale. Patch and mower hold no reference to
 * each other; what they have in common is the tags and trigger boxes set here.
 */
#include "content/scenes/common/Grass.h"

#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/side/GrassSystem/GrassCounter.h"
#include "game/side/GrassSystem/GrassCutter.h"
#include "game/side/GrassSystem/GrassPreset.h"
#include "game/side/GrassSystem/GrassPresetTrigger.h"
#include "game/side/GrassSystem/TakeObjectTrigger.h"

namespace Content {

using namespace Engine;

namespace {
// Blade() centres the grid by subtracting a literal 2, which is (5 - 1) / 2, so a new count needs
// that number changed too.
constexpr int BladesPerSide = 5;
// Five blades span 4 × 0.48 = 1.92 m, which leaves a 0.24 m margin on each side of the 2.4 m
// patch.
constexpr float BladeSpacing = 0.48f;
constexpr float PatchSize = 2.4f;
constexpr Color BladeGreen{0.25f, 0.72f, 0.2f, 1};
constexpr Color BadgeGreen{0.55f, 0.95f, 0.35f, 1};
constexpr float MetresPerUnit = 0.01f;

SceneObject& Make(std::string name, Transform& parent, Vec3 local) {
	SceneObject& o = CreateObject(std::move(name), &parent);
	o.GetTransform().SetLocalPosition(local);
	return o;
}

// One blade: its object grows from flat to full height (the counter tweens its Y scale to its X
// scale), the leaf mesh and the cuttable shape are in its scaled space.
void Blade(Transform& blades, int i) {
	// The remainder gives the column and the quotient the row, both centred on the patch: blade 7
	// is column 2, row 1, so it stands at x = 0, z = -0.48.
	const float x = (static_cast<float>(i % BladesPerSide) - 2.0f) * BladeSpacing,
	            z = (static_cast<float>(i / BladesPerSide) - 2.0f) * BladeSpacing;
	SceneObject& blade = Make("Blade_" + std::to_string(i), blades, {x, 0, z});
	blade.SetTag(std::string(GrassCutter::TreeTag));
	blade.GetTransform().SetLocalScale({1, 0.05f, 1});
	// The leaf's centre sits at half its 0.6 height, so its foot stays on the soil at whatever Y
	// scale the blade has and it grows upward only.
	SceneObject& leaf = Make("Leaf", blade.GetTransform(), {0, 0.3f, 0});
	leaf.GetTransform().SetLocalScale({0.1f, 0.6f, 0.1f});
	// Twenty-five blade shadows would darken the ground into a slab.
	AddPrimitive(leaf, PrimitiveType::Cube, BladeGreen).castShadows = false;
	auto& shape = blade.AddComponent<BoxCollider>();
	shape.isTrigger = true;
	shape.center = {0, 0.3f, 0};
	// Four times as wide as the leaf, so a near pass still touches it, yet neighbours 0.48 apart
	// keep a 0.08 gap between their boxes.
	shape.size = {0.4f, 0.6f, 0.4f};
	shape.SetEnabled(false);
}

// The badge: a round-ended pill over the patch that fills as blades go.
Ui::Image& Badge(Transform& patch, Transform*& canvasOut) {
	SceneObject& canvas = Make("Badge", patch, {0, 1.3f, -1.0f});
	canvas.GetTransform().SetRotation(Quat::LookRotation(FollowViewDirection));
	canvas.GetTransform().SetLocalScale({MetresPerUnit, MetresPerUnit, MetresPerUnit});
	// Dividing by the canvas scale gives 80 × 16 canvas units, which the 0.01 scale turns back
	// into 0.8 × 0.16 m.
	canvas.AddComponent<Ui::RectTransform>().SetSizeDelta(Vec2{0.8f, 0.16f} / MetresPerUnit);
	canvas.AddComponent<Ui::Canvas>().renderMode = Ui::RenderMode::WorldSpace;
	// Anchors at opposite corners with no extra size make a rect that exactly covers its parent,
	// so track and fill stay aligned.
	auto full = [](SceneObject& o) {
		auto& rt = o.AddComponent<Ui::RectTransform>();
		rt.SetAnchorMin({0, 0});
		rt.SetAnchorMax({1, 1});
		rt.SetSizeDelta({0, 0});
	};
	SceneObject& trackObject = Make("Track", canvas.GetTransform(), {});
	full(trackObject);
	auto& track = trackObject.AddComponent<Ui::Image>();
	track.color = {0.1f, 0.12f, 0.16f, 0.8f};
	track.sprite = std::string(SpriteAtlas::RoundedBox);
	track.type = Ui::ImageType::Sliced;
	track.raycastTarget = false;
	SceneObject& fillObject = Make("Fill", canvas.GetTransform(), {});
	full(fillObject);
	auto& fill = fillObject.AddComponent<Ui::Image>();
	fill.color = BadgeGreen;
	fill.sprite = std::string(SpriteAtlas::White);
	fill.type = Ui::ImageType::Filled;
	fill.fillMethod = FillMethod::Horizontal;
	fill.SetFillAmount(0.0f);
	fill.raycastTarget = false;
	// The caller needs two results: the fill to show progress and the canvas transform to scale
	// the whole badge.
	canvasOut = &canvas.GetTransform();
	return fill;
}
} // namespace

void BuildGrassPatch(SceneObject& root) {
	Transform& t = root.GetTransform();
	SceneObject& soil = Make("Soil", t, {0, 0.015f, 0});
	// The plane primitive is 10 units wide, so a scale of 0.24 gives the 2.4 m patch.
	soil.GetTransform().SetLocalScale({PatchSize / 10.0f, 1, PatchSize / 10.0f});
	AddPrimitive(soil, PrimitiveType::Plane, {0.36f, 0.5f, 0.2f, 1});
	SceneObject& blades = Make("Blades", t, {});
	for (int i = 0; i < BladesPerSide * BladesPerSide; ++i)
		Blade(blades.GetTransform(), i);
	// Sits on the blades' own parent, so soil and badge are not among its children.
	auto& counter = blades.AddComponent<GrassCounter>();
	auto& zone = root.AddComponent<BoxCollider>();
	zone.isTrigger = true;
	zone.center = {0, 0.5f, 0};
	zone.size = {PatchSize, 1, PatchSize};
	Transform* badge = nullptr;
	Ui::Image& fill = Badge(t, badge);
	// Must come before the scale is stored below: both components then keep 0.0125 as the resting
	// scale, which makes the pill 1 × 0.2 m.
	badge->SetLocalScale(badge->LocalScale() * 1.25f);
	auto& preset = root.AddComponent<GrassPreset>();
	preset.grassCounter = HandleOf(counter);
	preset.image = HandleOf(fill);
	preset.interactionCanvas = HandleOf(*badge);
	preset.interactionCanvasScale = badge->LocalScale();
	auto& near = root.AddComponent<GrassPresetTrigger>();
	near.interactionCanvas = preset.interactionCanvas;
	near.interactionCanvasScale = preset.interactionCanvasScale;
}

Prefab GrassPatchPrefab() {
	return {"GrassPatch", [](SceneObject& root) {
		        BuildGrassPatch(root);
		        // Done after the build, so every child keeps its full-size local layout; at 0.05
		        // the 2.4 m patch starts 0.12 m wide.
		        root.GetTransform().SetLocalScale(Vec3::One() * 0.05f);
	        }};
}

SceneObject& BuildHandPlacedPatch(SceneBuildContext& ctx, std::string name, Vec3 at) {
	SceneObject& patch = ctx.CreateObject(std::move(name), at);
	BuildGrassPatch(patch);
	return patch;
}

GrassCutter& BuildMowerStand(SceneBuildContext& ctx, std::string name, Vec3 at, Transform* parent) {
	SceneObject& stand = BuildZone(ctx, std::move(name), at, {0.95f, 0.8f, 0.2f, 1}, parent);
	// The mower hangs under this point and not directly under the stand, so the trigger has a
	// transform that marks the mower's place separately from the mower.
	SceneObject& point = ctx.CreateObject("MowerPoint", {0, 0, 0.2f}, &stand.GetTransform());
	// The mower: a red body on a handle, its cutting zone a little wider than the body.
	SceneObject& mower = ctx.CreateObject("Mower", &point.GetTransform());
	mower.SetTag(std::string(GrassCutter::CutterTag));
	Prop(mower, "Body", {0, 0.2f, 0.5f}, {0.6f, 0.3f, 0.7f}, PrimitiveType::Cube, {0.85f, 0.15f, 0.12f, 1});
	Prop(mower, "Handle", {0, 0.6f, 0.1f}, {0.08f, 0.8f, 0.08f}, PrimitiveType::Cube, {0.2f, 0.2f, 0.22f, 1});
	auto& blade = mower.AddComponent<BoxCollider>();
	blade.isTrigger = true;
	blade.center = {0, 0.3f, 0.5f};
	// Reaches 0.3 m past the body on either side and 0.25 m past it front and back, and spans
	// heights 0 to 0.6, the same as a full-grown blade's box.
	blade.size = {1.2f, 0.6f, 1.2f};
	auto& cutter = mower.AddComponent<GrassCutter>();
	auto& take = stand.AddComponent<TakeObjectTrigger>();
	take.obj = mower.GetHandle();
	take.point = HandleOf(point.GetTransform());
	return cutter;
}

} // namespace Content
