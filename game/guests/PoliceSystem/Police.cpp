/*
 * Prepares an officer's behaviour graph and answers its queries. Start finds the player, fills the
 * blackboard and schedules StartGraph, so the variables are in place before the behaviour is
 * started; the queries then use the stored player handle and the playerOnField flag.
 */
#include "game/guests/PoliceSystem/Police.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/world/Player.h"

using namespace Engine;

void Police::Start() {
	if (auto* found = FindFirstObjectOfType<Player>()) player = HandleOf(*found);
	if (auto* owner = fsmOwner.Get()) {
		Graph::Blackboard& bb = owner->blackboard;
		bb.SetValue(std::string(TargetListVar), targetList);
		bb.SetValue(std::string(AnimatorVar), animator);
		Player* p = player.Get();
		// Set even when no player was found, as an empty handle.
		bb.SetValue(std::string(PlayerVar), p ? p->Object().GetHandle() : Handle<SceneObject>());
		bb.SetValue(std::string(TransformVar), HandleOf(GetTransform()));
	}
	// The upper bound is exclusive, hence the + 1: priorities run from 30 to 49.
	if (auto* walker = agent.Get()) walker->avoidancePriority = Random::Range(PriorityMin, PriorityMax + 1);
	const Handle<Police> self = HandleOf(*this);
	Tw::DelayedCall(GraphStartSeconds, [self] {
		// Going through a handle leaves an officer alone that is gone before the delay ends.
		if (Police* police = self.Get()) police->StartGraph();
	}).SetLink(Object());
}

void Police::StartGraph() {
	Graph::GraphOwner* owner = fsmOwner.Get();
	if (!owner) return;
	owner->SetEnabled(true);
	owner->StartBehaviour();
}

bool Police::CheckPlayerStealingAndDistance() const {
	const Player* p = player.Get();
	return p && p->isStealing && playerOnField;
}

void Police::SmashPlayer() {
	if (Player* p = player.Get()) p->SmashPlayer();
}
