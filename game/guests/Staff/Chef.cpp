/*
 * Moves two kinds of worker to their posts. The chef slides on a tween of fixed length, so its
 * speed depends on the distance, and a completion callback ends the walk animation and turns it.
 * The cameraman runs a routine that gives the goal to a navigation agent, waits for arrival, then
 * turns and films.
 */
#include "game/guests/Staff/Chef.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/ExtensionMethods.h"

void Chef::Activate() {
	Engine::Log::Info("Chef Activated");
	WalkTo(workPosition.Get(), "Chef Arrived");
}

void Chef::Deactivate() {
	Engine::Log::Info("Chef Deactivated");
	WalkTo(idlePosition.Get(), "Chef Arrived");
}

void Chef::WalkTo(Engine::Transform* target, std::string_view line) {
	if (!target) return;
	Engine::Transform& self = GetTransform();
	// An earlier walk still running is ended first, or two moves would pull the same transform to
	// different spots.
	Engine::Tw::Kill(self);
	if (Engine::Animator* a = animator.Get()) a->SetBool("Walk", true);
	const Engine::Vec3 to = target->Position();
	ExtensionMethods::DOLookAtXZ(self, to, FaceSeconds);
	// The callback runs seconds later, so it holds handles and its own copy of the text, not
	// pointers or the view.
	Engine::Tw::DOMove(self, to, WalkSeconds)
	    .SetEase(Engine::Tw::Ease::Linear)
	    .OnComplete(
	        [chef = Engine::HandleOf(*this), t = Engine::HandleOf(*target), line = std::string(line)] {
		        Chef* c = chef.Get();
		        Engine::Transform* goal = t.Get();
		        if (!c) return;
		        if (Engine::Animator* a = c->animator.Get()) a->SetBool("Walk", false);
		        Engine::Log::Info(line);
		        if (goal) {
			        // Aims at a point ahead of itself along the goal's forward direction, so it
			        // ends up facing the way the goal faces.
			        Engine::Transform& me = c->GetTransform();
			        Engine::Tw::DOLookAt(me, me.Position() + goal->Forward(), SettleSeconds,
			                             Engine::Tw::AxisConstraint::Y);
		        }
	        });
}

void Cameraman::Activate() {
	if (GetObject().ActiveInHierarchy()) StartRoutine(GoToWork());
}

void Cameraman::Deactivate() {
	if (Engine::Animator* a = animator.Get()) a->SetBool("Work", false);
}

Engine::Routine Cameraman::GoToWork() {
	Engine::Transform* point = workPoint.Get();
	Engine::Nav::NavAgent* agent = navMeshAgent.Get();
	if (!point || !agent) co_return;
	agent->SetDestination(point->Position());
	if (Engine::Animator* a = animator.Get()) a->SetBool("Walk", true);
	co_await Engine::WaitUntil([h = Engine::HandleOf(*agent)] {
		const Engine::Nav::NavAgent* ag = h.Get();
		// A distance read while the path is still pending does not count as arrival; a lost agent
		// ends the wait.
		return !ag || (!ag->PathPending() && ag->RemainingDistance() < ArriveDistance);
	});
	Engine::Tw::DORotate(GetTransform(), point->EulerAngles(), TurnSeconds);
	co_await Engine::WaitForSeconds(TurnSeconds);
	if (Engine::Animator* a = animator.Get()) {
		a->SetBool("Walk", false);
		a->SetBool("Work", true);
	}
}
