#pragma once
// A police officer: hands its graph the patrol posts, its animator, the player and itself, starts
// the graph half a second in, and answers the graph's two calls: whether the player is stealing
// inside the officer's view cone, and the catch.

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"

class Player;

class Police : public Engine::Component {
public:
	static constexpr std::string_view TargetListVar = "Target List";
	static constexpr std::string_view AnimatorVar = "Police_Animator";
	static constexpr std::string_view PlayerVar = "Player";
	static constexpr std::string_view TransformVar = "myTransform";
	static constexpr float GraphStartSeconds = 0.5f;
	static constexpr int PriorityMin = 30, PriorityMax = 49;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Graph::GraphOwner> fsmOwner;
	Engine::Handle<Engine::Nav::NavAgent> agent;
	Engine::Handle<Engine::Animator> animator;
	std::vector<Engine::Handle<Engine::SceneObject>> targetList; // the patrol posts
	Engine::Handle<Player> player;                               // found at the first frame
	bool playerOnField = false;                                  // the player is in the view cone

	bool CheckPlayerStealingAndDistance() const;
	void SmashPlayer();

protected:
	void Start() override;

private:
	void StartGraph();
};
