#pragma once
// A hay bale of physics pieces for recordings: the pieces start shrunk away; P bursts them up once,
// holding O bursts them every frame (each push scaled by that frame's length).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

class BalePiecesManager : public Engine::Component {
public:
	float speed = 50000; // kept for the scene data
	Engine::Vec3 firstScaleOfBalePiece;
	float finishDelay = 1;
	std::vector<Engine::Handle<Engine::Rigidbody>> rigs;

	void AddForceToChild(float finishDelay, float forceSpeed);

protected:
	void Start() override;
	void Update(float dt) override;

private:
	void ScaleDown();
	void ScaleUp();
};
