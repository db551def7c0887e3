#pragma once
// The base of every tutorial step: sits disabled until the tutorial manager enables it. Its enable
// and its first frame set up what the step shows and hears; CheckStep is polled every frame while it
// is enabled (from the first frame on) until the step calls Next. The presentation helpers the steps
// share live here: the manager's arrow, the short camera cut and the pulsing circle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

class TutorialStepChecker : public Engine::Component {
public:
	static constexpr float CutShowSeconds = 0.25f; // unscaled, from the step's first frame
	static constexpr float CutHideSeconds = 1.5f;
	static constexpr float PulseScale = 1.2f;
	static constexpr float PulseSeconds = 1.0f; // each way

	virtual void CheckStep() {}
	// Moves the tutorial on (the manager disables this step).
	void Next();

protected:
	void Update(float deltaTime) override;
	virtual void FirstFrame() {}

	static void ShowArrow(Engine::Transform& target);
	static void HideArrow();
	// Shows `cam` at `showAt` and hides it at `hideAt`, unscaled seconds from now.
	void CameraCut(Engine::Handle<Engine::SceneObject> cam, float showAt = CutShowSeconds,
	               float hideAt = CutHideSeconds);
	// Shows `circle` and scales its first child to PulseScale and back, forever; StopPulse hides it.
	static void StartPulse(Engine::Handle<Engine::SceneObject> circle);
	static void StopPulse(Engine::Handle<Engine::SceneObject> circle);

private:
	bool firstFrameDone = false;
};
