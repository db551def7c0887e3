#pragma once
// Stock action tasks for content graphs: waiting, calling typed component operations, and waiting
// for a game condition. The game's own movement tasks build on ActionTaskOf next to these.

#include <functional>
#include <string>

#include "engine/graph/ActionTask.h"
#include "engine/graph/Callables.h"

namespace Engine::Graph {

// Ends after `seconds` of scaled graph time (at once for 0 or less), with success unless told.
class Wait : public ActionTask {
public:
	explicit Wait(BBParameter<float> seconds, bool succeed = true)
	    : seconds(std::move(seconds)), succeed(succeed) {}
	std::vector<ParameterRef> Parameters() override { return {{"seconds", &seconds}}; }
	std::string Info() const override;

protected:
	void OnExecute() override { Check(); }
	void OnUpdate() override { Check(); }

private:
	void Check();
	BBParameter<float> seconds;
	bool succeed;
};

// Calls a game operation on the owner's component TAgent once and ends: success, or the bool the
// callable returned. How graph steps reach typed game code ("ReserveToilet", "FSMCompleted").
template <class TAgent> class CallOf : public ActionTaskOf<TAgent> {
public:
	template <class F>
	explicit CallOf(F f, std::string label = {})
	    : call(Detail::AdaptCall<TAgent>(std::move(f))), label(std::move(label)) {}
	std::string Info() const override { return label.empty() ? ActionTask::Info() : label; }

protected:
	void OnExecute() override { this->EndAction(call(this->Agent(), this->GetBlackboard())); }

private:
	std::function<bool(TAgent&, Blackboard&)> call;
	std::string label;
};

// CallOf on the owner's object itself.
class Call : public ActionTask {
public:
	template <class F>
	explicit Call(F f, std::string label = {})
	    : call(Detail::AdaptCall<SceneObject>(std::move(f))), label(std::move(label)) {}
	std::string Info() const override { return label.empty() ? ActionTask::Info() : label; }

protected:
	void OnExecute() override { EndAction(call(OwnerObject(), GetBlackboard())); }

private:
	std::function<bool(SceneObject&, Blackboard&)> call;
	std::string label;
};

// Runs until the test on the owner's object holds (checked at start and every tick): success; or,
// with a timeout > 0, failure once that many scaled seconds pass first.
class WaitUntil : public ActionTask {
public:
	template <class F>
	explicit WaitUntil(F test, float timeout = 0.0f)
	    : test(Detail::AdaptCall<SceneObject>(std::move(test))), timeout(timeout) {}

protected:
	void OnExecute() override { Check(); }
	void OnUpdate() override { Check(); }

private:
	void Check();
	std::function<bool(SceneObject&, Blackboard&)> test;
	float timeout; // seconds; <= 0: none
};

} // namespace Engine::Graph
