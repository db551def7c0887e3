#include "engine/graph/Actions.h"

namespace Engine::Graph {

namespace {
// Frame times sum with float drift (100 × 0.02f falls short of 2): a wait should not take a frame more.
constexpr float TimeSlack = 1e-4f;
} // namespace

std::string Wait::Info() const {
	return seconds.IsBound() ? "Wait " + seconds.VariableName()
	                         : "Wait " + std::to_string(seconds.Value()) + " sec.";
}

void Wait::Check() {
	if (ElapsedTime() + TimeSlack >= seconds.Value()) EndAction(succeed);
}

void WaitUntil::Check() {
	if (test(OwnerObject(), GetBlackboard()))
		EndAction(true);
	else if (timeout > 0 && ElapsedTime() + TimeSlack >= timeout)
		EndAction(false);
}

} // namespace Engine::Graph
