#pragma once
// Design events (a name and a number) the game reports for balancing. Each is kept in memory for
// tests and, when the runtime has a data directory, appended to <dataDir>/analytics.jsonl as
// {"t":<unscaled seconds>,"name":...,"value":...}.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnalyticsEvent {
	double t = 0; // unscaled seconds since the runtime began, to the millisecond
	std::string name;
	float value = 0;
};

class Analytics {
public:
	static constexpr std::string_view FileName = "analytics.jsonl";

	static void DesignEvent(std::string_view name, float value = 0.0f);
	static const std::vector<AnalyticsEvent>& Sent(); // this runtime's events, in order

private:
	struct State;
};

} // namespace Engine
