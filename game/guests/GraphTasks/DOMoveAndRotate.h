#pragma once
// Slides the owner onto a scene object (0.5 s), then turns it to the object's rotation (0.5 s),
// following the object throughout: how a guest lies down on its bed. Fails at once without a
// target; ends with success after both steps.

#include "engine/core/SceneObject.h"
#include "game/guests/GraphTasks/TweenTask.h"

namespace Engine::Graph::Tasks {

class DOMoveAndRotate : public TweenTask {
public:
	static constexpr float StepSeconds = 0.5f; // each of the move and the turn

	BBParameter<Handle<SceneObject>> target; // required

	explicit DOMoveAndRotate(BBParameter<Handle<SceneObject>> target) : target(std::move(target)) {}
	std::vector<ParameterRef> Parameters() override { return {{"target", &target}}; }
	std::string Info() const override; // "DOMoveAndRotate to " and the target

protected:
	void OnExecute() override;
};

} // namespace Engine::Graph::Tasks
