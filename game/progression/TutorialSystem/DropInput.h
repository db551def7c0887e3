#pragma once
// Step: put the linen into the washer. A short camera cut shows the washer; done on a change of its
// input tray once the player's hands are empty, so it waits for the last piece, not the first.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class Player;
class Tray;

class DropInput : public TutorialStepChecker {
public:
	Engine::Handle<Tray> input;
	Engine::Handle<Player> player;
	Engine::Handle<Engine::SceneObject> camShelf;
	Engine::Handle<Engine::SceneObject> parkinglotArea; // not read

	void OnTrayChanged(bool isFull);

protected:
	void OnEnable() override;
	void OnDisable() override;
	void FirstFrame() override;
};
