#pragma once
// Walks the owner's navigation agent to a random spot near a scene object, so a crowd sent to the
// same object spreads out instead of queueing on one point. The spot is drawn once per run: within
// 2 m of the target, moved onto the mesh when a mesh point lies within 2 m of it. It is kept as an
// offset from the target (the spot in the target's local coordinates, added as a world offset), so
// it travels with a moving target. Ends and stops as Walk does.

#include "engine/core/SceneObject.h"
#include "game/guests/GraphTasks/WalkTaskBase.h"

namespace Engine::Graph::Tasks {

class WalkNear : public WalkTaskBase {
public:
	static constexpr float SpreadRadius = 2.0f; // metres around the target the spot is drawn in
	static constexpr float SnapDistance = 2.0f; // metres searched for a mesh point near the draw

	BBParameter<Handle<SceneObject>> target; // required

	explicit WalkNear(BBParameter<Handle<SceneObject>> target, BBParameter<float> speed = 4.0f,
	                  BBParameter<float> keepDistance = 0.1f,
	                  BBParameter<Handle<Animator>> overrideAnimator = Handle<Animator>{});
	std::vector<ParameterRef> Parameters() override;
	std::string Info() const override; // "Walk near to " and the target

protected:
	void OnExecute() override;
	void OnUpdate() override;
	void OnStop() override { EndWalk(true); }
	void OnPause() override { EndWalk(true); }

private:
	void PickSpot(const Transform& goal);
	Vec3 randomPoint; // the spot's offset from the target
};

} // namespace Engine::Graph::Tasks
