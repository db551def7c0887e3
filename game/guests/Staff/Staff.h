#pragma once
// A hireable worker. A hire switches its behaviour graph on for the shift of its hire zone's timer
// (counted down in whole seconds; an endless timer never ends it), hides the zone and raises
// onActivate; the end of the shift switches the graph off, raises onDeactivate and walks the worker
// back to its idle point, where it turns to the point's facing, shows the zone again and raises
// onReturnToStart. A worker with no agent moves by its own walk (the chef's tween); the zone still
// waits for it to reach the idle point. The seconds left are saved, so a hire resumes after a relaunch with
// its HUD countdown.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/save/ISaveable.h"

class RVArea;
class RVTimerSO;

class Staff : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr float ArriveDistance = 0.25f;
	static constexpr float ArriveCheckSeconds = 0.5f;
	static constexpr float TurnSeconds = 0.25f;
	static constexpr std::string_view NoTimerLine = " has no shift timer; the hire is endless";

	// Inspector, in the scene's order.
	bool active = false; // hired; a scene may set it to run the graph from the start
	Engine::Handle<Engine::Graph::GraphOwner> fsmOwner;
	Engine::Handle<Engine::Animator> animator; // "Active", "Walk"
	Engine::Handle<Engine::Nav::NavAgent> navMeshAgent;
	Engine::Handle<Engine::Transform> idlePoint;
	Engine::Handle<RVArea> rvArea;
	Engine::Event<> onActivate, onDeactivate, onReturnToStart;
	float remainingTime = 0.0f; // seconds left of the shift

	void Activate();           // a fresh hire for the zone's full shift
	void Activate(float time); // a hire with `time` seconds (a resumed one)
	void Deactivate();
	bool IsWalkingBack() const { return walkBack.IsRunning(); }

	std::string OnSave() override; // remainingTime as decimal text
	void WriteRecord(std::string& out) override;
	// remainingTime's bits: the save pass asks every frame, and the time moves once a second at most.
	std::optional<uint64_t> RecordInputs() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

protected:
	void Start() override;

private:
	const RVTimerSO* Timer() const;
	bool Endless() const; // no countdown: an endless timer, or none at all
	void SetAnimation(std::string_view name, bool value) const;
	void ShowArea(bool shown) const;
	Engine::Routine Countdown();
	Engine::Routine WalkBack();

	Engine::RoutineHandle countdown, walkBack;
};
