#pragma once
// The player character: the single instance every station asks for. It owns the counted bag and
// the carried stack, the player level, the note templates money flies out with, the camera switches
// by zone tag, and the animation and prop hooks stations call for stealing, cleaning and mowing.
// Stations built later (toilet walls, car theft, the tutorial arrow) are reached through the small
// interfaces in PlayerSeams.h.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/IPlayerLevel.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/presentation/Rig/RagdollController.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/StorageSystem/Backpack.h"
#include "game/world/StorageSystem/Stackpack.h"

namespace Engine {
class Collider;
}
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class Player : public TamrokGame::Singleton::SingletonBehaviour<Player>, public IPlayerLevel {
public:
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr std::string_view StackpackTag = "Stackpack";
	static constexpr std::string_view RoomTag = "Room";
	static constexpr std::string_view ToiletTag = "Toilet";
	static constexpr std::string_view FoodTruckTag = "FoodTruck";
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";
	static constexpr std::string_view OnGrassCutterTaken = "OnGrassCutterTaken";
	static constexpr std::string_view OnGrassCutterGiven = "OnGrassCutterGiven";
	static constexpr float PropSeconds = 0.25f;
	static constexpr int SmashNotes = 5;
	static constexpr float SmashMoney = 5.0f;
	static constexpr float SmashNoteSeconds = 5.0f;
	static constexpr float LimpSeconds = 2.5f; // lying limp after being caught
	static constexpr float KnockSpeed = 1.5f;  // m/s: the push that topples the limp body
	// Animator triggers: the body falls limp, and gets back up.
	static constexpr std::string_view FallTrigger = "Fall";
	static constexpr std::string_view GetUpTrigger = "GetUp";

	int level = 1;                       // each level-up marker adds 1 when it wakes
	Engine::Handle<Backpack> backpack;   // inspector
	Engine::Handle<Stackpack> stackpack; // inspector
	Engine::Prefab cashTemplate;         // notes paying zones send from the player
	Engine::Prefab cashPhysicsTemplate;  // notes dropped when the police catch the player
	Engine::Handle<JoystickController> joystickController;
	Engine::Handle<Engine::Animator> animator; // "Steal", "Clean"; triggers FallTrigger, GetUpTrigger
	Engine::Handle<Engine::SceneObject> forwardCam, leftCam, rightCam;
	Engine::Handle<Engine::SceneObject> grassCutter; // the mower in hand; null when none
	Engine::Handle<Engine::Rig> cutterRig;
	Engine::Handle<Engine::Transform> grassCutterPoint;
	Engine::Handle<Engine::SceneObject> tutorialArrow; // carries an ITutorialArrow
	Engine::Handle<Engine::SceneObject> mob;           // the mop shown while cleaning
	Engine::Handle<Engine::AudioSource> lockpickSound;
	std::shared_ptr<Engine::AudioClip> trunkClip;
	Engine::Handle<Engine::TwoBoneIKConstraint> leftCarryIK, rightCarryIK;
	Engine::Handle<Engine::SceneObject> maxText; // shown while the bag is full
	Engine::Handle<Engine::SceneObject> neededLevelPopup;
	Engine::Handle<Engine::Ui::Text> neededLevelText, neededLevelDescriptionText;
	TamrokGame::UpgradeSystem::Upgrade* bagCapacityUpgrade = nullptr; // not read
	TamrokGame::UpgradeSystem::Upgrade* stackCapacityUpgrade = nullptr;
	bool isStealing = false;                           // read by the police
	Engine::Handle<Engine::Component> carThiefTrigger; // carries an ICarTheftZone; the zone sets it
	Engine::Handle<RagdollController> ragdoll;         // optional: the body that goes limp when caught
	Engine::Event<> onCaught;                          // each catch, so the scene can show it

	int Level() const override { return level; }
	bool IsStationary() const;

	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade); // stack capacity = level + 2
	void OnStackpackUpdate(Storage& storage);
	void OnBackpackUpdate(Storage& storage);
	void ToggleNeededLevel(bool toggle, int neededLevel);

	void StartStealing();
	void StopStealing();
	void OnStealingCompleted();
	// Caught by the police: drops uncollectable notes, pays the fine and goes limp for LimpSeconds.
	void SmashPlayer();
	// Limp: the ragdoll takes over and topples backwards; back on its feet: the body stands again
	// in its made pose.
	void GoLimp(bool limp);
	bool IsLimp() const;
	void OnCleaning();
	void OnCleaningFinished();
	void GetGrassCutter(Engine::SceneObject& cutter);
	void GiveGrassCutter(Engine::Transform& point);
	void SetTutorialArrowTarget(Engine::Transform& target);
	void CloseTutorialArrow();

protected:
	void ChildAwake() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	Engine::Tw::Tween standUp; // the pending end of a limp spell; a new catch starts it afresh
	void EnterCameraZone(Engine::Collider& zone);
	void ExitCameraZone(Engine::Collider& zone);
	// Both the body and the stack's contact shape touch a zone; only the first in and the last out
	// count, so a toilet's walls fade once.
	int CountZoneContact(Engine::Collider& zone, int delta);
	void SetAnimBool(std::string_view name, bool value);
	void SetAnimTrigger(std::string_view name);
	void DropUncollectableNote();

	std::vector<std::pair<Engine::Handle<Engine::Collider>, int>> zoneContacts;
};
