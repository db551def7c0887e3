#include "content/scenes/common/LevelMarkers.h"

#include "content/scenes/common/Guidance.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/presentation/Motion/UpDownMover.h"
#include "game/world/LevelGates/LevelUp.h"
#include "game/world/Player.h"

namespace Content {

using namespace Engine;

namespace {
constexpr float StarBob = 0.35f; // metres
} // namespace

SceneObject& BuildLevelUpMarker(SceneBuildContext& ctx, std::string name, Vec3 at) {
	SceneObject& marker = ctx.CreateObject(std::move(name), at);
	SceneObject& star =
	    Prop(marker, "Star", {0, 2.8f, 0}, {0.8f, 0.8f, 0.8f}, PrimitiveType::Sphere, {1.0f, 0.84f, 0.2f, 1});
	// Floats up and down for ever, so the level earned reads as a reward and not as scenery.
	auto& bob = star.AddComponent<UpDownMover>();
	bob.yRange = StarBob;
	bob.tweenSpeed = 0.8f;
	marker.AddComponent<LevelUp>();
	return marker;
}

void WireLevelUpMarker(SceneBuildContext& ctx, std::string_view marker, Event<>& onActivated,
                       Event<>& onPurchaseCompleted) {
	SceneObject* o = FindBuilt(ctx, marker);
	if (!o) return;
	o->SetActive(false);
	// Shown first, so the level it announces already counts this marker.
	onActivated.AddPersistent(o->GetHandle(), &SceneObject::SetActive, true);
	onActivated.AddPersistentCall(HandleOf(*o->GetComponent<LevelUp>()), &LevelUp::OnLevelUp);
	// Bought just now, not restored at launch: the level-up text and the reward buttons.
	onPurchaseCompleted.AddPersistentFn(o->GetHandle(), [] {
		if (auto* player = Player::TryInstance()) ShowLevelUpText(player->GetTransform().Position());
		if (auto* popper = MoneyPopper::TryInstance()) popper->SpawnButton(1, 3);
	});
}

} // namespace Content
