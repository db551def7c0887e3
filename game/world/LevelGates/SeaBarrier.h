#pragma once
// A solid barrier across a passage that opens for good once the player's level reaches `level`:
// its own shape switches off and its lock disappears.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

class SeaBarrier : public Engine::Component {
public:
	int level = 1;
	Engine::Handle<Engine::SceneObject> lockArea; // the visible lock

	void OnLevelChecker(int lvl);
	bool IsOpen() const { return open; }

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	bool open = false;
};
