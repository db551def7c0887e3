#pragma once
// Step: lay the clean towels on the shelf. A short camera cut shows the shelf; done once it holds an
// item, which opens the pump corner.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class Tray;

class RefillTray : public TutorialStepChecker {
public:
	Engine::Handle<Tray> input;
	Engine::Handle<Engine::SceneObject> camShelf;
	Engine::Handle<Engine::SceneObject> parkinglotArea; // shown when done

	void CheckStep() override;

protected:
	void FirstFrame() override;
};
