#pragma once
// Has the janitor fetch towels from its depot: one every half second, the first half a second in,
// until `count` towels (no more than its stack holds) are taken, then success. The half-second
// timer is kept across runs, so a fetch that follows an interrupted one may take its first towel
// sooner. A fetch with nothing to take (count or stack capacity 0 or less) ends with success at
// once rather than fetching towels the stack would only throw away.
//
// Written for the janitor's own type, which this subsystem does not know: TJanitor is a component
// with GetTowel() (one towel from the depot onto its stack) and StackCapacity() (what its carried
// stack holds at most). Graphs use it as GetTowel<Janitor>.

#include <algorithm>
#include <concepts>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/graph/ActionTask.h"

namespace Engine::Graph::Tasks {

template <class T>
concept TowelFetcher = std::derived_from<T, Component> && requires(T& janitor) {
	janitor.GetTowel();
	{ janitor.StackCapacity() } -> std::convertible_to<int>;
};

template <TowelFetcher TJanitor> class GetTowel : public ActionTaskOf<TJanitor> {
public:
	static constexpr float TowelSeconds = 0.5f;

	BBParameter<int> count; // towels wanted

	explicit GetTowel(BBParameter<int> count = 1) : count(std::move(count)) {}
	std::vector<ParameterRef> Parameters() override { return {{"count", &count}}; }
	std::string Info() const override { return "GetTowel"; }

protected:
	void OnExecute() override {
		_towelCount = std::min(count.Value(), static_cast<int>(this->Agent().StackCapacity()));
		if (_towelCount <= 0) this->EndAction(true);
	}
	void OnUpdate() override {
		// Summed and reset rather than carried over, so a long frame takes one towel, not a burst.
		timer += Time::DeltaTime();
		if (timer <= TowelSeconds) return;
		timer = 0.0f;
		this->Agent().GetTowel();
		if (--_towelCount == 0) this->EndAction(true);
	}

private:
	int _towelCount = 0; // towels still to take
	float timer = 0.0f;  // seconds since the last towel
};

} // namespace Engine::Graph::Tasks
