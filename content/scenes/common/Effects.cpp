/*
 * Builds visual effects from primitives, particle systems and motion components and wires them to
 * gameplay events, so the builders run once and the events do the rest. ShowMoppedSplash differs:
 * it spawns pooled effects when called. BuildCaughtLook looks up the head point made by
 * BuildPlayerRagdoll and a StepParticle below the player, such as BuildStepDust adds, so those
 * must come first. The sheet and the pillow both follow the bed's cleaning events.
 */
#include "content/scenes/common/Effects.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/scenes/common/Stage.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/util/Curve.h"
#include "engine/util/Format.h"
#include "game/framework/EventAction.h"
#include "game/guests/CleanableObject.h"
#include "game/presentation/Effects/AutoDisabler.h"
#include "game/presentation/Effects/AutoPooler.h"
#include "game/presentation/Effects/ColorChangerForParticle.h"
#include "game/presentation/Effects/Confetti.h"
#include "game/presentation/Effects/EffectPool.h"
#include "game/presentation/Effects/Splat.h"
#include "game/presentation/Effects/StepParticle.h"
#include "game/presentation/Motion/ObjectScaleToggle.h"
#include "game/presentation/Motion/ObjectScaler.h"
#include "game/presentation/Motion/PositionFollower.h"
#include "game/presentation/Motion/Rotator.h"
#include "game/presentation/Motion/ScaleAnimation.h"
#include "game/presentation/Motion/UpDownAnimation.h"
#include "game/presentation/Rig/AnimationEvents.h"
#include "game/presentation/Rig/BlendShapeController.h"
#include "game/presentation/Rig/RagdollController.h"
#include "game/presentation/Rig/TransformController.h"
#include "game/world/ArcadeIdleTriggers/UnlimitedAreaTrigger.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color ConfettiColours[] = {
    {0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.6f, 1.0f, 1}, {0.4f, 0.9f, 0.45f, 1}};
constexpr Color CoinGold{1.0f, 0.78f, 0.2f, 1};
constexpr Color SheetBlue{0.6f, 0.74f, 0.95f, 1};
constexpr Color PillowWhite{0.97f, 0.97f, 1.0f, 1};
constexpr Color DustSand{0.78f, 0.7f, 0.55f, 0.8f};
constexpr Color ClippingGreen{0.45f, 0.75f, 0.3f, 0.9f};
constexpr Color StarYellow{1.0f, 0.9f, 0.25f, 1};
constexpr Color CaughtRed{0.85f, 0.2f, 0.2f, 1};
constexpr float CaughtNoticeSeconds = 1.5f;
constexpr float GetUpSeconds = 0.5f;
constexpr Color WetGrey{0.42f, 0.5f, 0.58f, 0.75f};
constexpr Color SparkleWhite{0.85f, 0.95f, 1.0f, 1};
constexpr float WetSeconds = 2.0f; // a mopped patch lies wet, then dries away
constexpr float StoodOnSwell = 1.15f;
constexpr float StrideSeconds = 0.6f; // two steps
constexpr int SheetColumns = 12, SheetRows = 16;
// Scales the sum of folds and kick, each at most 1, so no point rises above 0.18.
constexpr float RumpleHeight = 0.09f; // metres

// A flat grid on XZ facing +y, `size` across, centred on the origin.
std::shared_ptr<Mesh> SheetMesh(Vec2 size) {
	auto mesh = std::make_shared<Mesh>();
	mesh->name = "BedSheet";
	std::vector<glm::vec3> vertices, rumples;
	// The bounds are inclusive: 12 by 16 cells need 13 by 17 = 221 vertices. Both lists grow
	// together, so each vertex finds its offset at its own index.
	for (int r = 0; r <= SheetRows; ++r)
		for (int c = 0; c <= SheetColumns; ++c) {
			const float u = static_cast<float>(c) / SheetColumns, v = static_cast<float>(r) / SheetRows;
			vertices.emplace_back((u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y);
			// Folds across the sheet, highest in the middle, with the foot end kicked back.
			const float folds = 0.5f + 0.5f * std::sin(u * 9.0f + v * 4.0f) * std::cos(v * 11.0f - u * 3.0f);
			// Zero at the side edges (u = 0 and 1) and 1 midway, so the folds die out towards the
			// sides.
			const float middle = std::sin(u * Pi);
			// The kick is 1 at v = 0, 0.5 at v = 0.125 and gone from v = 0.25 on.
			const float kicked = v < 0.25f ? (0.25f - v) * 4.0f : 0.0f;
			// These are offsets from the flat vertex, not positions, so the zeros in x and z mean
			// the cloth only lifts.
			rumples.emplace_back(0.0f, RumpleHeight * (folds * middle + kicked), 0.0f);
		}
	std::vector<int> triangles;
	const int stride = SheetColumns + 1;
	for (int r = 0; r < SheetRows; ++r)
		for (int c = 0; c < SheetColumns; ++c) {
			// a and d are neighbours in a row and b lies one row further. The first cell has a =
			// 0, b = 13, d = 1 and gives (0, 13, 1) and (1, 13, 14). Taking the z edge before the
			// x edge points the cross product along +y; swapping two indices would turn the face
			// over.
			const int a = r * stride + c, b = a + stride, d = a + 1;
			triangles.insert(triangles.end(), {a, b, d, d, b, b + 1});
		}
	mesh->SetVertices(std::move(vertices));
	mesh->SetTriangles(std::move(triangles));
	mesh->AddBlendShapeFrame("Rumpled", std::move(rumples));
	mesh->RecalculateNormals();
	mesh->RecalculateBounds();
	return mesh;
}

// A particle system that throws `count` particles at once and then no more.
ParticleSystem& OneBurst(SceneObject& o, Color colour, int count, float lifetime) {
	auto& p = o.AddComponent<ParticleSystem>();
	p.main.loop = false;
	p.main.startLifetime = lifetime;
	p.main.startColor = colour;
	p.emission.rateOverTime = 0;
	p.emission.bursts = {{0.0f, count}};
	return p;
}

// A flat wet disc on the ground, a little wider than the spill it was.
Prefab WetPatchTemplate() {
	return Prefab{"WetPatch", [](SceneObject& o) {
		              SceneObject& look = CreateObject("Look", &o.GetTransform());
		              look.GetTransform().SetLocalPosition({0, 0.02f, 0});
		              look.GetTransform().SetLocalScale({1.5f, 0.01f, 1.2f}); // oval, so its turn shows
		              AddPrimitive(look, PrimitiveType::Cylinder, WetGrey).castShadows = false;
		              o.AddComponent<Splat>().lifetime = WetSeconds;
	              }};
}

Prefab SparkleTemplate() {
	return Prefab{"MopSparkle", [](SceneObject& o) {
		              ParticleSystem& p = OneBurst(o, SparkleWhite, 14, 0.6f);
		              p.main.duration = 0.2f;
		              p.main.startSpeed = 2.5f;
		              p.main.startSize = 0.14f;
		              p.main.gravityModifier = 0.2f;
		              p.stopAction = ParticleSystem::StopAction::Callback;
		              o.AddComponent<AutoPooler>();
	              }};
}

ParticleSystem& ConfettiBurst(SceneObject& o, Color colour) {
	ParticleSystem& p = OneBurst(o, colour, 24, 1.4f);
	// The burst waits to be started through the handle that BuildConfetti gives to Confetti,
	// instead of going off on waking.
	p.playOnAwake = false;
	p.main.duration = 0.3f;
	p.main.startSpeed = 4.5f;
	p.main.startSize = 0.2f;
	p.main.gravityModifier = 0.5f;
	return p;
}

} // namespace

void BuildConfetti(SceneBuildContext& ctx, Player& player) {
	// Parented to the player, so the bursts go off above wherever the player stands. The four
	// colours make Burst0 to Burst3, 24 pieces each.
	SceneObject& o = ctx.CreateObject("Confetti", {0, 2.6f, 0}, &player.GetTransform());
	auto& confetti = o.AddComponent<Confetti>();
	int i = 0;
	for (Color colour : ConfettiColours) {
		SceneObject& burst = ctx.CreateObject("Burst" + std::to_string(i++), &o.GetTransform());
		confetti.particles.push_back(HandleOf(ConfettiBurst(burst, colour)));
	}
}

// The area and the confetti are linked by event name alone, so neither needs a reference to the
// other. Call this once per area: each call adds another button and another listener.
void RaiseConfettiOnPurchase(PurchaseArea& area) {
	auto& raise = area.Object().AddComponent<EventButton>();
	raise.eventName = std::string(Confetti::OnConfetti);
	area.OnPurchaseCompleted.AddPersistent(HandleOf(raise), &EventButton::OnClick);
}

void BuildAreaMarker(SceneBuildContext& ctx, SceneObject& area) {
	// Three nested objects keep the motions apart: Marker bobs, Spin turns and swells, and Coin
	// holds its fixed tilt and flattened scale, which the animations above it would otherwise have
	// to share.
	SceneObject& marker = ctx.CreateObject("Marker", {0, 2.0f, 0}, &area.GetTransform());
	auto& bob = marker.AddComponent<UpDownAnimation>();
	bob.valuePositionY = 0.3f;
	bob.timeAnimation = 0.7f;
	bob.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
	SceneObject& spin = ctx.CreateObject("Spin", &marker.GetTransform());
	auto& rotator = spin.AddComponent<Rotator>();
	rotator.speed = 120.0f;
	// A zone that opens catches the eye: its coin swells once and settles.
	auto& pop = spin.AddComponent<ScaleAnimation>();
	pop.AnimCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
	pop.AnimTime = 0.2f;
	pop.scaleValue = {0.5f, 0.5f, 0.5f};
	pop.startWhenEnabled = true;
	SceneObject& coin = ctx.CreateObject("Coin", &spin.GetTransform());
	coin.GetTransform().SetLocalRotation(Quat::Euler(90, 0, 0));
	coin.GetTransform().SetLocalScale({0.7f, 0.06f, 0.7f});
	AddPrimitive(coin, PrimitiveType::Cylinder, CoinGold).castShadows = false;
}

void ShowMoppedSplash(Vec3 at) {
	// Static, so the templates are made on the first call and later spawns refer to the same two
	// objects.
	static const Prefab wet = WetPatchTemplate();
	static const Prefab sparkle = SparkleTemplate();
	EffectPool& pool = EffectPool::Instance();
	// The height of `at` is dropped: {4, 1.2, 7} puts the patch at {4, 0, 7} and the sparkle at
	// {4, 0.3, 7}. This suits ground at height 0.
	pool.Spawn(wet, {at.x, 0, at.z});
	pool.Spawn(sparkle, {at.x, 0.3f, at.z});
}

// The scaler sits on the tile, so whatever is parented to the tile swells with it.
void SwellWhileStoodOn(UnlimitedAreaTrigger& zone, Transform& tile) {
	auto& scaler = tile.GetObject().AddComponent<ObjectScaler>();
	zone.onPlayerEnter.AddPersistent(
	    HandleOf(scaler), static_cast<void (ObjectScaler::*)(float)>(&ObjectScaler::Scale), StoodOnSwell);
	zone.onPlayerExit.AddPersistent(HandleOf(scaler),
	                                static_cast<void (ObjectScaler::*)()>(&ObjectScaler::ResetScale));
}

void BuildStepDust(SceneBuildContext& ctx, JoystickController& walker) {
	SceneObject& feet = ctx.CreateObject("StepDust", {0, 0.05f, 0}, &walker.GetTransform());
	SceneObject& puffs = ctx.CreateObject("Puffs", &feet.GetTransform());
	auto& dust = puffs.AddComponent<ParticleSystem>();
	// With this off and the rate at 0, no dust appears until a step asks for it.
	dust.playOnAwake = false;
	dust.main.startLifetime = 0.45f;
	dust.main.startSpeed = 0.6f;
	dust.main.startSize = 0.25f;
	dust.main.startColor = DustSand;
	dust.main.gravityModifier = -0.05f; // drifts up a little as it thins
	dust.emission.rateOverTime = 0;
	// The stride's clock only runs while the stick moves the walker; each footfall sends "OnStep".
	auto& stride = feet.AddComponent<Animator>();
	stride.AddState("Idle", 0);
	// It loops with events at 0 and 0.3 s, so the first puff comes as walking starts and another
	// every 0.3 s. Idle has no events and stays quiet.
	stride.AddState("Walk", StrideSeconds, true);
	stride.AddEvent("Walk", 0, std::string(StepParticle::OnStepMessage));
	stride.AddEvent("Walk", StrideSeconds / 2, std::string(StepParticle::OnStepMessage));
	stride.Play("Idle");
	// A string_view does not own its text. A literal lives as long as the program, so it can be
	// bound to a stored listener; a temporary string could not.
	walker.onMovementStarted.AddPersistent(HandleOf(stride), &Animator::Play, std::string_view("Walk"));
	walker.onMovementStopped.AddPersistent(HandleOf(stride), &Animator::Play, std::string_view("Idle"));
	feet.AddComponent<StepParticle>().stepParticle = HandleOf(dust);
	// Behind the mower the puffs are cut grass, back to dirt once the mower is handed back.
	auto& tint = feet.AddComponent<ColorChangerForParticle>();
	auto retint = [&](std::string_view key, Color colour) {
		auto& heard = feet.AddComponent<EventAction>();
		heard.key = std::string(key);
		heard.onEvent.AddPersistent(HandleOf(tint), &ColorChangerForParticle::SetColor, colour);
	};
	retint(Player::OnGrassCutterTaken, ClippingGreen);
	retint(Player::OnGrassCutterGiven, DustSand);
}

void BuildBedSheet(SceneObject& parent, CleanableObject& bed, Vec3 top, Vec2 size) {
	// The small lift keeps the cloth out of the plane of the bed's top, where the two surfaces
	// would flicker.
	SceneObject& sheet = Child(parent, "BedSheet", top + Vec3{0, 0.015f, 0});
	auto& look = sheet.AddComponent<SkinnedMeshRenderer>();
	look.SetSharedMesh(SheetMesh(size));
	look.material.color = SheetBlue;
	look.castShadows = false;
	auto& sheets = sheet.AddComponent<BlendShapeController>();
	sheets.duration = 0.6f;
	bed.UnCleaning.AddPersistent(HandleOf(sheets), &BlendShapeController::UnSettle);
	bed.CleaningCompleted.AddPersistent(HandleOf(sheets), &BlendShapeController::Settle);
	// An event raised before the listeners were added is missed, so a bed already dirty is rumpled
	// directly. Its state must therefore be set before this call. Index 0 is "Rumpled", the mesh's
	// only shape.
	if (!bed.IsCleaned()) look.SetBlendShapeWeight(0, BlendShapeController::FullWeight);
}

void BuildBedPillow(SceneObject& parent, CleanableObject& bed, Vec3 at) {
	SceneObject& pillow = Prop(parent, "Pillow", at, {0.75f, 0.14f, 0.36f}, PrimitiveType::Cube, PillowWhite);
	pillow.GetComponent<MeshRenderer>()->castShadows = false;
	auto& poses = pillow.AddComponent<TransformController>();
	// Given in the same parent space as `at`: a pillow at {0, 0.6, 0.8} is shoved to {0.25, 0.64,
	// 0.6}.
	poses.unSettledLocalPosition = at + Vec3{0.25f, 0.04f, -0.2f}; // slept on and shoved aside
	poses.unSettledLocalEulerAngle = {8, 28, 14};
	poses.duration = 0.4f;
	bed.UnCleaning.AddPersistent(HandleOf(poses), &TransformController::UnSettle);
	bed.CleaningCompleted.AddPersistent(HandleOf(poses), &TransformController::Settle);
}

// Makes the player's "Body" a single hinged rigid body. Without that child it returns early and
// changes nothing. Afterwards the body sits at "Ragdoll/Body", the path BuildCaughtLook relies on.
void BuildPlayerRagdoll(SceneBuildContext& ctx, Player& player) {
	Transform& root = player.GetTransform();
	Transform* torso = root.Find("Body");
	if (!torso) return;
	// The joint needs something to hold on to: a kinematic body that hangs on the root and does
	// not yield to forces.
	SceneObject& anchor = ctx.CreateObject("RagdollAnchor", &root);
	auto& held = anchor.AddComponent<Rigidbody>();
	held.isKinematic = true;
	SceneObject& rig = ctx.CreateObject("Ragdoll", &root);
	// Passing true keeps the world pose, so the body does not jump when its parent changes. The
	// nose goes below it to fall along with it.
	torso->SetParent(&rig.GetTransform(), true);
	if (Transform* nose = root.Find("Nose")) nose->SetParent(torso, true);

	SceneObject& body = torso->GetObject();
	auto& rb = body.AddComponent<Rigidbody>();
	// Kinematic at first, so gravity does not topple the body while the player is up.
	rb.isKinematic = true;
	rb.angularDrag = 3.0f;
	body.AddComponent<CapsuleCollider>();
	auto& hinge = body.AddComponent<Joint>();
	// Hinged at the centre of the lower cap, so the body turns over it without digging into the
	// ground.
	hinge.anchor = {0, -0.5f, 0};
	// Must mark the same point as `anchor`, seen from the held body. For an unscaled body centred
	// 1 m above the root, -0.5 lands at 0.5 m, as here; if the two differ, the joint drags the
	// body out of place.
	hinge.connectedAnchor = {0, 0.5f, 0};
	hinge.connectedBody = HandleOf(held);

	// The top of the head, where the stars of a catch circle.
	ctx.CreateObject("HeadPoint", {0, 0.95f, 0}, torso);

	auto& ragdoll = rig.AddComponent<RagdollController>();
	ragdoll.target = HandleOf(root);
	ragdoll.joint = HandleOf(anchor.GetTransform());
	player.ragdoll = HandleOf(ragdoll);
}

// All or nothing: without the head point or the step particle it returns before making anything,
// and player.animator is not set either.
void BuildCaughtLook(SceneBuildContext& ctx, Player& player) {
	Transform* head = player.GetTransform().Find("Ragdoll/Body/HeadPoint");
	auto* dust = player.GetObject().GetComponentInChildren<StepParticle>();
	if (!head || !dust) return;
	// The stars sit on the head as it falls but keep level, so they ride a follower of their own
	// rather than the tumbling body.
	SceneObject& stars = ctx.CreateObject("DizzyStars", head->Position());
	stars.AddComponent<PositionFollower>().transforms = {HandleOf(*head)};
	auto& pop = stars.AddComponent<ObjectScaleToggle>();
	pop.endAction = ToggleEndAction::Disable;
	SceneObject& ring = ctx.CreateObject("Ring", {0, 0.25f, 0}, &stars.GetTransform());
	ring.AddComponent<Rotator>().speed = 300.0f;
	for (int i = 0; i < 4; ++i) {
		// Quarter turns: i = 1 gives pi/2 and a star at {0, 0, 0.5}, so the four stand evenly on a
		// circle of radius 0.5.
		const float turn = static_cast<float>(i) * Pi / 2;
		SceneObject& star =
		    ctx.CreateObject("Star", {0.5f * std::cos(turn), 0, 0.5f * std::sin(turn)}, &ring.GetTransform());
		star.GetTransform().SetLocalRotation(Quat::Euler(45, 0, 45));
		star.GetTransform().SetLocalScale({0.26f, 0.26f, 0.26f});
		AddPrimitive(star, PrimitiveType::Cube, StarYellow).castShadows = false;
	}
	Ui::Image& bar =
	    BuildWorldBar(ctx, "CaughtNotice", stars.GetTransform(), {0, 1.4f, 0}, {3.4f, 0.5f}, CaughtRed);
	bar.SetFillAmount(1.0f);
	BuildWorldLabel(ctx, bar, "CAUGHT! -$" + FormatFloat(Player::SmashMoney));
	// The returned image is only the fill, kept full as a backing for the label. Its parent is
	// what gets shown and hidden.
	SceneObject& notice = bar.GetTransform().Parent()->GetObject();
	notice.AddComponent<AutoDisabler>().delay = CaughtNoticeSeconds;
	notice.SetActive(false);
	// The notice hangs below the stars, so it is seen only while both are active.
	stars.SetActive(false);

	// Each catch shows the notice afresh for its full time; the stars pop in unless already up.
	player.onCaught.AddPersistentFn(
	    stars.GetHandle(), [s = stars.GetHandle(), n = notice.GetHandle(), toggle = HandleOf(pop)] {
		    SceneObject* shown = s.Get();
		    ObjectScaleToggle* grow = toggle.Get();
		    if (!shown || !grow) return;
		    // Were the scale zeroed before waking, zero would be the remembered size and the stars
		    // would grow to nothing. Stars still up skip this and do not snap back to zero.
		    if (!shown->ActiveSelf()) {
			    shown->SetActive(true); // first: its made size is taken as it wakes
			    shown->GetTransform().SetLocalScale(Vec3::Zero());
		    }
		    grow->ToggleOn();
		    if (SceneObject* label = n.Get()) {
			    // Off first, since switching on an object that is already on would not restart its
			    // delay. Caught at 0 s and again at 1 s, the notice stays until 2.5 s.
			    label->SetActive(false);
			    label->SetActive(true);
		    }
	    });

	// The body's own clock: down on "Fall", and "GetUp" sends "OnRevived" as it stands again.
	auto& pose = player.GetObject().AddComponent<Animator>();
	pose.AddState("Stand", 0);
	pose.AddState("Down", 0);
	pose.AddState("GetUp", GetUpSeconds);
	// A transition names a trigger and a target but no source state. None leads back to "Stand",
	// so the body rests in "GetUp" until the next fall.
	pose.AddTransition(std::string(Player::FallTrigger), "Down");
	pose.AddTransition(std::string(Player::GetUpTrigger), "GetUp");
	// Sent at the start of the 0.5 s, so the stars begin to leave while the body is still rising.
	pose.AddEvent("GetUp", 0, std::string(AnimationEvents::OnRevivedMessage));
	pose.Play("Stand");
	player.animator = HandleOf(pose);
	auto& events = player.GetObject().AddComponent<AnimationEvents>();
	// Toggling off ends in the Disable action set above, so the next catch finds the stars
	// inactive and pops them in from zero.
	events.onRevived.AddPersistentFn(stars.GetHandle(), [toggle = HandleOf(pop)] {
		if (ObjectScaleToggle* t = toggle.Get()) t->ToggleOff();
	});
	events.onRevived.AddPersistent(HandleOf(*dust), &StepParticle::OnStep);
}

} // namespace Content
