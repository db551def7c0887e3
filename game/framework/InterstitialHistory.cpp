/*
 * Keeps one optional timestamp per runtime, which MarkShown overwrites and LastWasIn compares with
 * the present unscaled time.
 */
#include "game/framework/InterstitialHistory.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace InterstitialHistory {

namespace {
struct Record : Engine::RuntimeSystem {
	std::optional<float> lastShown;
};
Record& Current() {
	return Engine::Runtime::Current().Get<Record>();
}
} // namespace

void MarkShown() {
	Current().lastShown = Engine::Time::UnscaledTime();
}

bool LastWasIn(float seconds) {
	const std::optional<float> last = Current().lastShown;
	// False while nothing has been shown; an age of exactly `seconds` still counts.
	return last && Engine::Time::UnscaledTime() - *last <= seconds;
}

} // namespace InterstitialHistory
