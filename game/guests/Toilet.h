#pragma once
// One toilet of a toilet room. It takes a guest only while free, stocked with paper and clean.
// After each use it lays 2 notes on its pile and then either runs out of paper (half the time) or
// gets dirty and keeps its paper; a cleaned toilet always needs new paper. The paper zone in front
// of it is shown, and takes contacts, only while paper is wanted.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

class AudioRandomizer;
class CashSpawner;
class CleanableObject;

class Toilet : public Engine::Component, public IMiniTaskStation {
public:
	static constexpr std::string_view PlaceToiletPaperStep = "PlaceToiletPaper";
	static constexpr std::string_view CleanToiletStep = "CleanToilet";
	static constexpr int NotesPerUse = 2;
	static constexpr float ZoneSeconds = 0.25f;
	static constexpr float DoorSeconds = 0.5f;
	static constexpr float DoorOpenYaw = 105.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::SceneObject> prisoner;     // the guest using or holding it; none when free
	Engine::Handle<Engine::Transform> toiletPosition; // where a delivered roll flies to, and the seat
	Engine::Handle<Engine::Transform> bathPosition;   // not read
	Engine::Handle<Engine::SceneObject> censor;       // the cover shown while in use
	Engine::Handle<Engine::Transform> door;
	Engine::Handle<Engine::Transform> interactionArea; // the paper zone's floor marker
	Engine::Handle<CleanableObject> cleanableObject;
	Engine::Handle<Engine::Collider> towelCollider; // the paper zone's trigger volume
	Engine::Handle<CashSpawner> cashSpawner;
	Engine::Handle<AudioRandomizer> toiletSound;
	bool hasToiletPaper = false;

	bool IsAvailable() const;
	bool HasToiletPaper() const { return hasToiletPaper; }
	void AddPrisoner(Engine::SceneObject& guest) { prisoner = guest.GetHandle(); }
	void RemovePrisoner() { prisoner = {}; }
	void AddToiletPaper();
	void StartUsing();
	// Ends a use: 2 notes, then out of paper on a draw of 1, dirty on 0. `draw` is that 0-or-1 draw.
	void StopUsing();
	void StopUsing(int draw);
	void ActivateInteractionArea();
	void DisableInteractionArea();
	void OnClean();

	bool SendsMiniTaskStep(std::string_view key) const override {
		return key == PlaceToiletPaperStep || key == CleanToiletStep;
	}

protected:
	void Start() override;

private:
	void ShowZone(bool shown) const;
	void HideZoneNow() const;
	void TurnDoor(float yaw) const;
};
