/*
 * Takes a seat through one visit: it is booked for a guest, marked once the guest sits, served
 * when the player enters with a tray, then freed and left dirty. The customer, seated and tray
 * fields together decide whether a delivery may happen. The food bubble appears on sitting and
 * shrinks away on delivery or departure.
 */
#include "game/guests/CafeteriaSystem/Chair.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/CleanableObject.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/ResourceSystem/Resource.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;

void Chair::Start() {
	if (Cafeteria* owner = cafeteria.Get()) owner->AddChair(*this);
	if (CleanableObject* dirt = cleanableObject.Get()) {
		dirt->CleaningCompleted.AddListener(HandleOf(*this), &Chair::OnCleaned);
		// A place left dirty in the last session takes no guest until cleaned.
		if (!dirt->IsCleaned()) isCleaned = false;
	}
	HideBubble();
}

Vec3 Chair::Direction() const {
	return GetTransform().Rotation() * Vec3{0, 0, 1};
}

// Booking and freeing share this method, with null meaning free. It leaves the tray, the dirt and
// the seated flag alone; RemoveCustomer deals with those.
void Chair::SetCustomer(SceneObject* guest) {
	customer = guest ? guest->GetHandle() : Handle<SceneObject>();
	isAvailable = guest == nullptr;
}

void Chair::Sitted() {
	if (SceneObject* bubble = needFoodCanvas.Get()) {
		bubble->SetActive(true);
		// Grows from the zero scale that HideBubble leaves behind.
		Tw::DOScale(bubble->GetTransform(), Vec3::One(), BubbleSeconds);
	}
	isSitted = true;
}

void Chair::RemoveCustomer() {
	customer = {};
	isAvailable = true;
	if (SceneObject* tray = resourceTabledot.Get()) Destroy(*tray);
	// Forgetting the tray lets the next guest be served.
	resourceTabledot = {};
	// A guest who leaves unfed still had the bubble up; it goes with the guest.
	HideBubble();
	isSitted = false;
	if (CleanableObject* dirt = cleanableObject.Get()) dirt->UnClean();
	// The seat is now free but dirty, so it is not given out again until cleaned.
	isCleaned = false;
}

void Chair::OnTriggerEnter(Collider& other) {
	// A guest who has booked but is still walking over gets nothing, nor does a seat whose guest
	// was destroyed.
	if (HasTray() || !customer.IsAlive() || !isSitted) return;
	if (Stackpack* stack = PlayerStackOf(other)) DeliverTray(*stack);
}

void Chair::DeliverTray(Stackpack& stack) {
	Resource* item = stack.Pop(tabledotSO);
	// With no matching item on the stack, the delivery ends before any task step, money or
	// animation.
	if (!item) return;
	Transform& flown = item->GetTransform();
	// Detached first, so the tray flies on its own instead of moving along with the player's
	// stack.
	flown.SetParent(nullptr, true);
	stack.RebuildLayout();
	// Held from this moment, so entering again during the flight delivers no second tray.
	resourceTabledot = item->GetObject().GetHandle();
	// The task step and the money are granted at the handover, so they do not depend on the flight
	// finishing.
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(GiveFoodStep);
	if (auto* popper = MoneyPopper::TryInstance()) popper->Spawn(MealTokens, MealMoney, {}, TokenScatter);
	CleanableObject* place = cleanableObject.Get();
	// The tray lands on the cleanable object if there is one, otherwise on the chair itself.
	Transform& goal = place ? place->GetTransform() : GetTransform();
	// Chair and stack may both be gone when the tray lands, so the callback holds handles and
	// looks each up separately.
	Handle<Chair> self = HandleOf(*this);
	Handle<Stackpack> stackHandle = HandleOf(stack);
	ExtensionMethods::RotateTo(flown, goal, JumpSeconds);
	ExtensionMethods::JumpTo(flown, goal, JumpPower, JumpSeconds).OnComplete([self, stackHandle] {
		if (Chair* chair = self.Get()) chair->HideBubble();
		if (Stackpack* s = stackHandle.Get()) s->RebuildLayout();
		AudioManager& audio = AudioManager::Instance();
		audio.PlayAudio(audio.dropSound);
	});
}

void Chair::HideBubble() const {
	SceneObject* bubble = needFoodCanvas.Get();
	// An already hidden bubble starts no tween, which makes repeated calls harmless.
	if (!bubble || !bubble->ActiveSelf()) return;
	Handle<SceneObject> b = bubble->GetHandle();
	// The object is switched off only after it has shrunk to zero, or the shrinking would not be
	// seen.
	Tw::DOScale(bubble->GetTransform(), Vec3::Zero(), BubbleSeconds).OnComplete([b] {
		if (SceneObject* o = b.Get()) o->SetActive(false);
	});
}
