/*
 * Follows a grass patch from its first blade to its removal. Start removes a hand-placed patch
 * already stored as cut, and otherwise subscribes to the blade counter. Each new count updates the
 * fill, and the first full one leads to Clean, directly or after the badge tween.
 */
#include "game/side/GrassSystem/GrassPreset.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/util/Assert.h"
#include "game/guests/CleanPreset.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/side/GrassSystem/GrassCleanAreaManager.h"
#include "game/side/GrassSystem/GrassCounter.h"
#include "game/side/GrassSystem/GrassCutter.h"
#include "game/side/GrassSystem/GrassKey.h"

using namespace Engine;

void ScaleBadge(const Handle<Transform>& badge, Vec3 scale) {
	if (Transform* t = badge.Get()) Tw::DOScale(*t, scale, GrassPreset::BadgeSeconds).SetLink(t->GetObject());
}

std::string GrassPreset::Key() const {
	// Renaming or moving a hand-placed patch changes its key, so an earlier saved cut no longer
	// matches.
	return GrassKey(Object().Name(), GetTransform().Position());
}

void GrassPreset::Start() {
	if (!IsSpawned() && Prefs::GetInt(Key()) == 1) {
		Destroy(Object());
		return;
	}
	GrassCounter* counter = grassCounter.Get();
	CHECK_OR_RETURN(counter, "A grass patch has no blades root: " + Object().Name());
	counter->OnGrassCountChanged.AddListener(HandleOf(*this), &GrassPreset::OnGrassCountChanged);
	totalGrassCount = counter->GetTransform().ChildCount();
	if (auto* fill = image.Get()) fill->SetFillAmount(0.0f);
}

void GrassPreset::OnGrassCountChanged(int left) {
	// With 40 blades at the start and 10 left, the fill is 30 / 40 = 0.75. A patch that began with
	// none counts as full.
	const float fill = totalGrassCount > 0
	                       ? static_cast<float>(totalGrassCount - left) / static_cast<float>(totalGrassCount)
	                       : 1.0f;
	if (auto* bar = image.Get()) bar->SetFillAmount(fill);
	if (fill < 1.0f || cleaning) return;
	// Set before the tween, so another count change while it runs cannot start a second Clean,
	// which would count the step and free the spot twice.
	cleaning = true;
	Transform* badge = interactionCanvas.Get();
	if (!badge) {
		Clean();
		return;
	}
	// The callback runs later, so it holds a handle and does nothing if the patch is gone by then.
	Handle<GrassPreset> self = HandleOf(*this);
	Tw::DOScale(*badge, interactionCanvasScale, BadgeSeconds).SetLink(Object()).OnComplete([self] {
		if (GrassPreset* p = self.Get()) p->Clean();
	});
}

void GrassPreset::Clean() {
	if (CleanPreset* spot = cleanPreset.Get()) {
		spot->isAvailable = true;
		if (auto* manager = GrassCleanAreaManager::TryInstance()) manager->currentCleanArea -= 1;
	}
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(CutGrassStep);
	if (!IsSpawned()) Prefs::SetInt(Key(), 1);
	Destroy(Object());
}

void GrassPreset::OnTriggerEnter(Collider& other) {
	if (other.CompareTag(GrassCutter::CutterTag))
		ScaleBadge(interactionCanvas, interactionCanvasScale * BadgeGrowth);
}

void GrassPreset::OnTriggerExit(Collider& other) {
	if (other.CompareTag(GrassCutter::CutterTag)) ScaleBadge(interactionCanvas, interactionCanvasScale);
}
