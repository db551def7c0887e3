#include "game/world/Cash.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/ExtensionMethods.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/world/Player.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

float NoteValue(float money, int incomeLevel) {
	return money + money * (static_cast<float>(incomeLevel - 1) / 10.0f);
}

void Cash::ToggleCollision(bool toggle) {
	if (auto* shape = GetComponent<Collider>()) shape->SetEnabled(toggle);
}

void Cash::OnTriggerEnter(Collider& other) {
	// Collision goes off at the touch, but a second shape of the player entering in the same step
	// (the body and the stack's contact) must not start a second flight.
	if (!isCollectable || collecting || !other.CompareTag(Player::PlayerTag)) return;
	collecting = true;
	EventManager::TriggerEvent(OnMoneyCollectedEvent);
	ToggleCollision(false);
	Transform& moved = GetTransform();
	Handle<Cash> self = HandleOf(*this);
	ExtensionMethods::JumpTo(moved, other.GetTransform(), JumpStrength, JumpSeconds)
	    .Join(Tw::DOScale(moved, 0.0f, JumpSeconds))
	    .OnComplete([self] {
		    if (Cash* c = self.Get()) c->Collected();
	    })
	    // A flight killed from outside (a kill-all before a load) pays the note at once: it was
	    // already the player's, and left hanging it could never be touched again.
	    .OnKill([self] {
		    if (Cash* c = self.Get(); c && c->collecting) c->Collected();
	    });
}

float Cash::Value() const {
	return incomeUpgrade ? NoteValue(money, incomeUpgrade->level) : money;
}

void Cash::Collected() {
	if (!collecting) return;
	collecting = false;
	const float value = Value();
	if (MoneyPopper* popper = MoneyPopper::TryInstance())
		popper->Spawn(1, value, GetTransform().Position(), MoneyPopper::DefaultScatter, {}, false, 0.0f,
		              false);
	else
		SaveData::SetMoney(SaveData::Money() + value); // no HUD in this scene: straight to the store
	onMoneyCollected.Invoke();
	Destroy(Object());
}
