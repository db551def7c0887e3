#pragma once
// Waits a random time between waitMin and waitMax seconds (both included, drawn at each start)
// and ends with finishStatus: how guests and staff idle for a less mechanical while.

#include "engine/graph/ActionTask.h"

namespace Engine::Graph::Tasks {

enum class FinishStatus { Failure = 0, Success = 1 };

class WaitRandom : public ActionTask {
public:
	BBParameter<float> waitMin;             // seconds
	BBParameter<float> waitMax;             // seconds; below waitMin the draw still lies between
	BBParameter<FinishStatus> finishStatus; // what the wait reports when it ends

	explicit WaitRandom(BBParameter<float> waitMin = 1.0f, BBParameter<float> waitMax = 1.0f,
	                    BBParameter<FinishStatus> finishStatus = FinishStatus::Success)
	    : waitMin(std::move(waitMin)), waitMax(std::move(waitMax)), finishStatus(std::move(finishStatus)) {}
	std::vector<ParameterRef> Parameters() override;
	std::string Info() const override { return "Wait random sec."; }

protected:
	void OnExecute() override;
	void OnUpdate() override;

private:
	float waitTime = 0.0f; // seconds
};

} // namespace Engine::Graph::Tasks
