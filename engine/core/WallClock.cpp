#include "engine/core/WallClock.h"

#include <optional>

#include "engine/core/Runtime.h"

namespace Engine::WallClock {

namespace {
// A pinned date and the real time it was pinned at; none: the system clock (real runs only).
struct State : RuntimeSystem {
	std::optional<DateTime> pinned;
	double pinnedAt = 0;
};

State& Current() {
	Runtime& rt = Runtime::Current();
	State& s = rt.Get<State>();
	if (!s.pinned && rt.Options().backend == Backend::Headless) {
		s.pinned = DateTime::FromYMDHMS(2025, 1, 1, 12);
		s.pinnedAt = rt.RealTime();
	}
	return s;
}
} // namespace

DateTime Now() {
	State& s = Current();
	if (!s.pinned) return DateTime::SystemNow();
	const double since = Runtime::Current().RealTime() - s.pinnedAt;
	return s.pinned->Add(TimeSpan::FromSeconds(since));
}

DateTime Today() {
	return Now().Date();
}

void Set(DateTime now) {
	State& s = Current();
	s.pinned = now;
	s.pinnedAt = Runtime::Current().RealTime();
}

void Advance(TimeSpan span) {
	Set(Now() + span);
}

} // namespace Engine::WallClock
