/*
 * Entering remembers the player's stack, each stay tick tries to lay one towel from it, and
 * leaving forgets it. The bath has its towel as soon as the item is popped; the item's flight to
 * the towel model is only for show and ends with the item destroyed.
 */
#include "game/guests/BathSystem/BathTrigger.h"

#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "game/framework/ExtensionMethods.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/Player.h"
#include "game/world/ResourceSystem/Resource.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;

void BathTrigger::OnTriggerEnter(Collider& other) {
	if (Stackpack* stack = PlayerStackOf(other)) stackpack = HandleOf(*stack);
}

void BathTrigger::OnTriggerStay(Collider& other, float) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	Bath* target = bath.Get();
	Stackpack* stack = stackpack.Get();
	// HasTowel turns true within the tick that lays a towel, which keeps the next tick from taking
	// another.
	if (!target || target->HasTowel() || !stack || !stack->HasItem()) return;
	LayTowel(*target, *stack);
}

void BathTrigger::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	if (Stackpack* stack = stackpack.Get()) stack->RebuildLayout();
	stackpack = {};
	Log::Info(ExitLine);
}

void BathTrigger::LayTowel(Bath& target, Stackpack& stack) {
	Resource* item = stack.Pop(towelSO);
	// The stack may hold only other items; then nothing has changed and the next tick tries again.
	if (!item) return;
	target.AddTowel();
	Transform& flown = item->GetTransform();
	// Detached before the relayout, so the stack arranges its remaining items without this one.
	flown.SetParent(nullptr, true);
	stack.RebuildLayout();
	item->ToggleCollision(false);
	SceneObject* model = target.towel.Get();
	Transform& goal = model ? model->GetTransform() : target.GetTransform();
	Handle<SceneObject> itemObject = item->GetObject().GetHandle();
	Handle<Stackpack> stackHandle = HandleOf(stack);
	Tw::DOScale(flown, Vec3::Zero(), JumpSeconds);
	// The jump outlasts this call, so the callback keeps handles and checks the stack again when
	// it lands.
	ExtensionMethods::JumpTo(flown, goal, JumpPower, JumpSeconds).OnComplete([itemObject, stackHandle] {
		Destroy(itemObject);
		if (Stackpack* s = stackHandle.Get()) s->RebuildLayout();
		Haptics::Play(HapticPreset::LightImpact);
		AudioManager& audio = AudioManager::Instance();
		audio.PlayAudio(audio.dropSound);
	});
}
