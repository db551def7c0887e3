#include "game/guests/GraphTasks/WaitRandom.h"

#include "engine/core/Random.h"

namespace Engine::Graph::Tasks {

namespace {
// Frame times sum with float drift (100 × 0.02f falls short of 2): a wait should not take a frame more.
constexpr float TimeSlack = 1e-4f;
} // namespace

std::vector<ParameterRef> WaitRandom::Parameters() {
	return {{"waitMin", &waitMin}, {"waitMax", &waitMax}, {"finishStatus", &finishStatus}};
}

void WaitRandom::OnExecute() {
	waitTime = Random::Range(waitMin.Value(), waitMax.Value());
}

void WaitRandom::OnUpdate() {
	if (ElapsedTime() + TimeSlack >= waitTime) EndAction(finishStatus.Value() == FinishStatus::Success);
}

} // namespace Engine::Graph::Tasks
