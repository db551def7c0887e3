/*
 * Reacts to stations, storages, upgrades and trigger contacts by switching the player's objects,
 * animations, sounds and cameras. Two parts keep state across calls: a catch makes the body limp
 * and schedules its return through `standUp`, and contacts are counted per zone so cameras change
 * on the first entry and the last exit. Delayed callbacks capture handles rather than pointers,
 * since their target may be destroyed before they run.
 */
#include "game/world/Player.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/PlayerSeams.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

namespace {
void Show(const Handle<SceneObject>& object, bool shown) {
	if (auto* o = object.Get()) o->SetActive(shown);
}
} // namespace

bool Player::IsStationary() const {
	auto* joystick = joystickController.Get();
	return !joystick || joystick->IsStationary();
}

void Player::ChildAwake() {
	Show(maxText, false);
	if (auto* stack = stackpack.Get()) {
		stack->OnUpdate.AddListener(HandleOf(*this), &Player::OnStackpackUpdate);
		// Adds to the stack's own starting capacity, while OnUpgrade sets an absolute value. The
		// two agree when that start is 3: level 4 gives 3 + 3 here and 4 + 2 there.
		if (stackCapacityUpgrade) stack->capacity += stackCapacityUpgrade->level - 1;
	}
}

void Player::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &Player::OnUpgrade);
}

void Player::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &Player::OnUpgrade);
}

void Player::OnUpgrade(TamrokGame::UpgradeSystem::Upgrade&) {
	// Whatever was bought, the stack follows its own upgrade: cheap, and it never drifts.
	if (auto* stack = stackpack.Get(); stack && stackCapacityUpgrade)
		stack->capacity = stackCapacityUpgrade->level + 2;
}

void Player::OnStackpackUpdate(Storage& storage) {
	auto* ik = leftCarryIK.Get();
	if (!ik) return;
	// The tween starts from the weight the arm has at that moment, and its callbacks do nothing
	// once the constraint is gone.
	Handle<TwoBoneIKConstraint> h = leftCarryIK;
	float goal = storage.IsEmpty() ? 0.0f : 1.0f;
	Tw::To<float>(
	    AnyHandle(h), [h] { return h.Get() ? h.Get()->weight : 0.0f; },
	    [h](float w) {
		    if (auto* c = h.Get()) c->weight = w;
	    },
	    goal, PropSeconds);
}

void Player::OnBackpackUpdate(Storage&) {
	if (auto* bag = backpack.Get()) Show(maxText, bag->IsFull());
}

void Player::ToggleNeededLevel(bool toggle, int neededLevel) {
	if (auto* t = neededLevelText.Get()) t->SetText(FormatInt(neededLevel));
	if (auto* t = neededLevelDescriptionText.Get())
		t->SetText(FormatComposite("REACH LEVEL {0} TO UNLOCK", {neededLevel}));
	Show(neededLevelPopup, toggle);
}

void Player::SetAnimBool(std::string_view name, bool value) {
	if (auto* a = animator.Get()) a->SetBool(name, value);
}

void Player::SetAnimTrigger(std::string_view name) {
	if (auto* a = animator.Get()) a->SetTrigger(name);
}

void Player::StartStealing() {
	isStealing = true;
	SetAnimBool("Steal", true);
	if (auto* s = lockpickSound.Get()) s->Play();
}

void Player::StopStealing() {
	isStealing = false;
	SetAnimBool("Steal", false);
	if (auto* s = lockpickSound.Get()) s->Stop();
}

void Player::OnStealingCompleted() {
	StopStealing();
	if (auto* s = lockpickSound.Get()) s->PlayOneShot(trunkClip);
}

void Player::SmashPlayer() {
	// The cast finds the zone's interface behind a plain component; with no zone it yields null.
	if (auto* zone = dynamic_cast<ICarTheftZone*>(carThiefTrigger.Get())) zone->PlayerSmashed();
	for (int i = 0; i < SmashNotes; ++i)
		DropUncollectableNote();
	SaveData::SetMoney(SaveData::Money() - SmashMoney);
	// Raised before the ragdoll check, so a player without a ragdoll still reports the catch.
	onCaught.Invoke();
	if (!ragdoll) return;
	GoLimp(true);
	const Handle<Player> self = HandleOf(*this);
	// Cancels the earlier return: after a second catch 2 s into the first, the player stands at
	// 4.5 s, not 2.5 s.
	standUp.Kill();
	standUp = Tw::DelayedCall(
	    LimpSeconds,
	    [self] {
		    if (Player* p = self.Get()) p->GoLimp(false);
	    },
	    false);
}

void Player::GoLimp(bool limp) {
	RagdollController* body = ragdoll.Get();
	// Repeating the current state does nothing, so a catch while already limp neither replays the
	// fall nor pushes again.
	if (!body || body->IsRagdoll() == limp) return;
	SetAnimTrigger(limp ? FallTrigger : GetUpTrigger);
	if (!limp) {
		body->DisableRagdoll();
		body->RestorePose();
		return;
	}
	body->EnableRagdoll();
	const Vec3 push = -GetTransform().Forward() * KnockSpeed;
	// VelocityChange ignores mass, so light and heavy parts gain the same 1.5 m/s and the body
	// topples as one.
	for (const auto& part : body->rigidbodies)
		if (Rigidbody* rb = part.Get()) rb->AddForce(push, ForceMode::VelocityChange);
}

bool Player::IsLimp() const {
	const RagdollController* body = ragdoll.Get();
	return body && body->IsRagdoll();
}

void Player::DropUncollectableNote() {
	if (!cashPhysicsTemplate.IsValid()) return;
	SceneObject* note =
	    Instantiate(cashPhysicsTemplate, GetTransform().Position() + Vec3{0, 3, 0}, Quat::Identity()).Get();
	if (!note) return;
	if (auto* cash = note->GetComponent<ICollectableNote>()) cash->SetCollectable(false);
	Handle<SceneObject> h = note->GetHandle();
	Tw::DOScale(note->GetTransform(), 0.0f, SmashNoteSeconds).OnComplete([h] { Destroy(h); });
}

void Player::OnCleaning() {
	SetAnimBool("Clean", true);
	Show(mob, true);
}

void Player::OnCleaningFinished() {
	SetAnimBool("Clean", false);
	Show(mob, false);
}

void Player::GetGrassCutter(SceneObject& cutter) {
	grassCutter = cutter.GetHandle();
	Transform& t = cutter.GetTransform();
	// The world pose is kept on reparenting, so the tweens below glide the mower into place
	// instead of letting it jump.
	t.SetParent(grassCutterPoint.Get(), true);
	Tw::DOLocalMove(t, {}, PropSeconds);
	Tw::DOLocalRotateQuaternion(t, Quat::Identity(), PropSeconds);
	if (auto* rig = cutterRig.Get()) rig->weight = 1.0f;
	EventManager::TriggerEvent(OnGrassCutterTaken);
}

void Player::GiveGrassCutter(Transform& point) {
	if (auto* cutter = grassCutter.Get()) {
		Transform& t = cutter->GetTransform();
		t.SetParent(&point, true);
		Tw::DOLocalMove(t, {}, PropSeconds);
		Tw::DOLocalRotateQuaternion(t, Quat::Identity(), PropSeconds);
	}
	// From here on the steps run even with no mower in hand, so the event still fires and the
	// arrow closes.
	grassCutter = {};
	if (auto* rig = cutterRig.Get()) rig->weight = 0.0f;
	EventManager::TriggerEvent(OnGrassCutterGiven);
	CloseTutorialArrow();
}

void Player::SetTutorialArrowTarget(Transform& target) {
	Show(tutorialArrow, true);
	if (auto* o = tutorialArrow.Get())
		if (auto* arrow = o->GetComponent<ITutorialArrow>()) arrow->SetTarget(target);
}

void Player::CloseTutorialArrow() {
	Show(tutorialArrow, false);
}

// --- camera zones -----------------------------------------------------------------------------

int Player::CountZoneContact(Collider& zone, int delta) {
	// Returns the contacts left for the zone. Two shapes entering give 1 then 2, and leaving give
	// 1 then 0, so the callers act on 1 going in and 0 coming out. An exit with no recorded entry
	// gives -1, which they ignore.
	Handle<Collider> h = HandleOf(zone);
	// A destroyed zone may never send its exit, so its entry is dropped here.
	std::erase_if(zoneContacts, [](const auto& e) { return !e.first.IsAlive(); });
	for (auto it = zoneContacts.begin(); it != zoneContacts.end(); ++it) {
		if (!(it->first == h)) continue;
		it->second += delta;
		int now = it->second;
		if (now <= 0) zoneContacts.erase(it);
		return now;
	}
	if (delta > 0) zoneContacts.emplace_back(h, delta);
	return delta;
}

void Player::OnTriggerEnter(Collider& other) {
	// The exit must test the same tags as this, or the counts would stop pairing up.
	if (!other.CompareTag(RoomTag) && !other.CompareTag(ToiletTag) && !other.CompareTag(FoodTruckTag)) return;
	if (CountZoneContact(other, 1) == 1) EnterCameraZone(other);
}

void Player::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(RoomTag) && !other.CompareTag(ToiletTag) && !other.CompareTag(FoodTruckTag)) return;
	if (CountZoneContact(other, -1) == 0) ExitCameraZone(other);
}

void Player::EnterCameraZone(Collider& zone) {
	if (zone.CompareTag(RoomTag)) {
		// The larger horizontal offset to the room's centre picks the camera: (2, 0, 5) gives
		// forward, (-3, 0, 1) gives left. A tie goes to a side camera.
		Vec3 d = zone.GetTransform().Position() - GetTransform().Position();
		if (std::abs(d.z) > std::abs(d.x))
			Show(forwardCam, true);
		else
			Show(d.x < 0 ? leftCam : rightCam, true);
	} else if (zone.CompareTag(ToiletTag)) {
		Show(leftCam, true);
		if (Transform* parent = zone.GetTransform().Parent())
			if (auto* walls = parent->GetObject().GetComponent<IToiletWalls>()) walls->OpenMaterial();
	} else {
		Show(rightCam, true);
	}
}

void Player::ExitCameraZone(Collider& zone) {
	// The entry's choice is not stored, so all three cameras it could have picked are switched
	// off.
	if (zone.CompareTag(RoomTag)) {
		Show(forwardCam, false);
		Show(leftCam, false);
		Show(rightCam, false);
	} else if (zone.CompareTag(ToiletTag)) {
		Show(leftCam, false);
		if (Transform* parent = zone.GetTransform().Parent())
			if (auto* walls = parent->GetObject().GetComponent<IToiletWalls>()) walls->CloseMaterial();
	} else {
		Show(rightCam, false);
	}
}
