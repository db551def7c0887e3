/*
 * Records each design event twice: as a JSON line handed to ServiceLog and in a per-runtime list
 * that Sent returns. The line is built first, because the event is then moved into the list.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Runtime.h"
#include "engine/services/ServiceLog.h"

namespace Engine {

struct Analytics::State : RuntimeSystem {
	std::vector<AnalyticsEvent> sent;
};

void Analytics::DesignEvent(std::string_view name, float value) {
	AnalyticsEvent e{ServiceLog::Stamp(), std::string(name), value};
	nlohmann::ordered_json line;
	line["t"] = e.t;
	line["name"] = e.name;
	line["value"] = ServiceLog::ShortFloat(value);
	ServiceLog::AppendJsonLine(FileName, line);
	Runtime::Current().Get<State>().sent.push_back(std::move(e));
}

const std::vector<AnalyticsEvent>& Analytics::Sent() {
	return Runtime::Current().Get<State>().sent;
}

} // namespace Engine
