#pragma once
// The early stack's player side: finds the scene's StackManager at its first frame.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/devtools/Prototypes/StackManager.h"

class PlayerTrigger : public Engine::Component {
public:
	Engine::Handle<StackManager> stackManager;

protected:
	void Start() override;
};
