/*
 * Converts floating-point counts of a unit to whole ticks and prints spans as text. The From
 * functions differ only in the ticks per unit they pass to FromUnits, which does the rounding and
 * clamping.
 */
#include "engine/util/TimeSpan.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Engine {

namespace {
// 1.5 seconds is 1.5 * 10,000,000 = 15,000,000 ticks. Infinities end up at the clamped limits.
TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
	double ticks = std::round(count * static_cast<double>(ticksPerUnit));
	// NaN fails both limit comparisons below and would reach the cast, which is undefined for it.
	if (std::isnan(ticks)) return TimeSpan();
	// 2^63 is exactly representable; anything at or past it would overflow the cast.
	constexpr double Limit = 9223372036854775808.0;
	if (ticks >= Limit) return TimeSpan(std::numeric_limits<int64_t>::max());
	if (ticks <= -Limit) return TimeSpan(std::numeric_limits<int64_t>::min());
	return TimeSpan(static_cast<int64_t>(ticks));
}
} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
	return FromUnits(milliseconds, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
	return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
	return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
	return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
	return FromUnits(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
	// Magnitude in unsigned so the most negative span still prints.
	uint64_t magnitude = ticks < 0 ? 0ull - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
	uint64_t days = magnitude / TicksPerDay;
	// Modulo drops what the larger unit already shows: 90,061 seconds is 25 whole hours, so one
	// day and hour 1, printed "1.01:01:01".
	uint64_t hours = magnitude / TicksPerHour % 24;
	uint64_t minutes = magnitude / TicksPerMinute % 60;
	uint64_t seconds = magnitude / TicksPerSecond % 60;
	uint64_t fraction = magnitude % TicksPerSecond;
	std::string text = ticks < 0 ? "-" : "";
	if (days > 0) text += fmt::format("{}.", days);
	text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
	// Seven digits match 10^7 ticks per second, and the leading zeros carry value: 10,000 ticks is
	// ".0010000".
	if (fraction > 0) text += fmt::format(".{:07}", fraction);
	return text;
}

} // namespace Engine
