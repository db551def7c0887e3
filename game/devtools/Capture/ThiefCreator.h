#pragma once
// Stages the thief of a recording: W pops a thief out of the car (SpawnThief does the same at the
// car's arrival, at normal size), E sends the current one back in and, half a second later, cuts
// the camera and drives the car off. The current thief keeps turning to face the player.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

class Player;

class ThiefCreator : public Engine::Component {
public:
	static constexpr float StagedScale = 1.8839f; // the close-up size
	static constexpr float PopTime = 0.25f;
	static constexpr float CutDelay = 0.5f; // unscaled seconds

	Engine::Prefab thiefTemplate;
	Engine::Handle<Engine::Transform> thiefCar;
	Engine::Handle<Engine::SceneObject> current;
	Engine::Handle<Player> player;

	void SpawnThief();
	void GetInThief();

protected:
	void Start() override;
	void Update(float dt) override;

private:
	void Create(float scale);
	bool SendBack(); // false when there is no thief or car
};
