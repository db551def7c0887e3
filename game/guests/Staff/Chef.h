#pragma once
// The cook: hired, it walks (by tween, 3 s, straight) from its idle spot onto the counter's work
// spot and turns to the counter; at the shift's end it walks back the same way.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

class Chef : public Engine::Component {
public:
	static constexpr float WalkSeconds = 3.0f;
	static constexpr float FaceSeconds = 0.25f;
	static constexpr float SettleSeconds = 0.5f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> idlePosition;
	Engine::Handle<Engine::Transform> workPosition;
	Engine::Handle<Engine::Animator> animator; // "Walk"

	void Activate();   // to the work spot
	void Deactivate(); // back to the idle spot

private:
	void WalkTo(Engine::Transform* target, std::string_view line);
};

// The security office's cameraman: hired, it walks to its work point, turns to the point's facing
// and films; the end of its hire only stops the filming, it stays where it stands.
class Cameraman : public Engine::Component {
public:
	static constexpr float ArriveDistance = 0.25f;
	static constexpr float TurnSeconds = 0.25f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> workPoint;
	Engine::Handle<Engine::Animator> animator; // "Walk", "Work"
	Engine::Handle<Engine::Nav::NavAgent> navMeshAgent;

	void Activate();
	void Deactivate();

private:
	Engine::Routine GoToWork();
};
