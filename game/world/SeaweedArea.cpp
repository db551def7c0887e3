/*
 * Hands out picked items and runs the plant's cycle of shrinking and growing back. Picking for a
 * bag flies a temporary object and adds the count when it lands, while picking for a stack secures
 * the place first and lets the object itself join the pile. Both ways go through Picked, which
 * schedules GrowBack. Neither tests isCollected, so that check belongs before the call.
 */
#include "game/world/SeaweedArea.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/Player.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Backpack.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;

void SeaweedArea::OnEnable() {
	if (auto* text = levelText.Get()) text->SetText(FormatInt(level));
}

void SeaweedArea::Update(float) {
	if (unlocked) return;
	auto* player = Player::TryInstance();
	if (!player || player->level < level) return;
	// Set before the fade starts, so the fade is started once and a later drop in the player's
	// level does not bring the lock back.
	unlocked = true;
	if (Ui::CanvasGroup* lock = lockCanvas.Get()) {
		Handle<Ui::CanvasGroup> h = HandleOf(*lock);
		Tw::Float(lock->Alpha(), 0.0f, LockFadeSeconds, [h](float a) {
			if (auto* g = h.Get()) g->alpha = a;
		}).SetLink(lock->Object());
	}
}

void SeaweedArea::Collect(Backpack& backpack) {
	Picked();
	if (resource && resource->model3D.IsValid())
		if (SceneObject* item =
		        Instantiate(resource->model3D, GetTransform().Position(), Quat::Identity()).Get()) {
			// The bag may be gone before the flight ends, so the callback holds handles and looks
			// them up on landing. Shrinking takes 0.3 s of the 0.5 s flight, so the item has
			// reached zero scale before it is destroyed.
			Handle<SceneObject> flying = item->GetHandle();
			Handle<Backpack> bag = HandleOf(backpack);
			const ResourceSO* kind = resource;
			Tw::DOScale(item->GetTransform(), 0.0f, ShrinkSeconds).SetEase(Tw::Ease::InBack).SetLink(*item);
			ExtensionMethods::JumpTo(item->GetTransform(), backpack.GetTransform(), FlightStrength,
			                         FlightSeconds)
			    .OnComplete([flying, bag, kind] {
				    Destroy(flying);
				    if (Backpack* b = bag.Get()) b->Put(kind, 1);
			    });
		}
}

bool SeaweedArea::Collect(Stackpack& stack) {
	if (!resource || !resource->model3D.IsValid() || !stack.HasSpace()) return false;
	SceneObject* item = Instantiate(resource->model3D, GetTransform().Position(), Quat::Identity()).Get();
	Resource* bunch = item ? item->GetComponent<Resource>() : nullptr;
	// Push can still refuse after the space check, for example when the stack has no layout. The
	// new object has no other owner then, so it is destroyed here, and Picked is not reached.
	if (!bunch || !stack.Push(*bunch)) {
		if (item) Destroy(*item);
		return false;
	}
	ItemFlights::OntoStack(*bunch, stack, true, true, ItemFlights::Sound::Pickup);
	Picked();
	return true;
}

void SeaweedArea::Picked() {
	isCollected = true;
	if (Transform* plant = graphics.Get()) plant->SetLocalScale(Vec3::One() * PickedScale);
	Handle<SeaweedArea> self = HandleOf(*this);
	Tw::DelayedCall(
	    respawnTime,
	    [self] {
		    if (SeaweedArea* s = self.Get()) s->GrowBack();
	    },
	    true)
	    .SetLink(Object());
}

void SeaweedArea::GrowBack() {
	// Cleared before the growing tween starts, so the plant counts as grown during the half second
	// it takes to reach full size.
	isCollected = false;
	if (Transform* plant = graphics.Get()) Tw::DOScale(*plant, 1.0f, GrowSeconds).SetLink(plant->GetObject());
}
