#pragma once
// Step: take the clean towels out of the washer. The arrow points at its output tray; done once the
// tray is emptied.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class Tray;

class GetOutput : public TutorialStepChecker {
public:
	Engine::Handle<Tray> output;

	void OnEmptied();

protected:
	void FirstFrame() override;
	void OnDisable() override;

private:
	void StopListening();
};
