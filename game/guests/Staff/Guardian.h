#pragma once
// Small worker components. Guardian forwards events sent to it by name to its graph (a queue's
// "SendEvent" reaches it as it reaches a guest). Drunk only switches its walk animation; Infirmary
// marks a sick bay and does nothing.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/graph/GraphOwner.h"

class Guardian : public Engine::Component {
public:
	Engine::Handle<Engine::Graph::GraphOwner> fsmOwner; // inspector

	void SendEvent(std::string eventName);
	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("SendEvent", &Guardian::SendEvent))
};

class Drunk : public Engine::Component {
public:
	Engine::Handle<Engine::Animator> anim; // "Walk"
	std::vector<Engine::Handle<Engine::Transform>> drunkPoints;

	void Walk();
	void StopWalk();
};

class Infirmary : public Engine::Component {};
