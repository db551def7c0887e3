#pragma once
// Slides the owner onto a scene object over 0.5 s, following the object if it moves meanwhile
// (a guest settling onto a bed or chair). Fails at once without a target; ends with success when
// the move completes.

#include "engine/core/SceneObject.h"
#include "game/guests/GraphTasks/TweenTask.h"

namespace Engine::Graph::Tasks {

class DOMove : public TweenTask {
public:
	static constexpr float MoveSeconds = 0.5f;

	BBParameter<Handle<SceneObject>> target; // required

	explicit DOMove(BBParameter<Handle<SceneObject>> target) : target(std::move(target)) {}
	std::vector<ParameterRef> Parameters() override { return {{"target", &target}}; }
	std::string Info() const override; // "DOMove to " and the target

protected:
	void OnExecute() override;
};

} // namespace Engine::Graph::Tasks
