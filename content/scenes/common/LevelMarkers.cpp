#include "content/scenes/common/LevelMarkers.h"

#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/world/LevelGates/LevelUp.h"

namespace Content {

using namespace Engine;

SceneObject& BuildLevelUpMarker(SceneBuildContext& ctx, std::string name, Vec3 at) {
	SceneObject& marker = ctx.CreateObject(std::move(name), at);
	Prop(marker, "Star", {0, 2.8f, 0}, {0.8f, 0.8f, 0.8f}, PrimitiveType::Sphere, {1.0f, 0.84f, 0.2f, 1});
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
	onPurchaseCompleted.AddPersistentFn(o->GetHandle(), [] {
		if (auto* popper = MoneyPopper::TryInstance()) popper->SpawnButton(1, 3);
	});
}

} // namespace Content
