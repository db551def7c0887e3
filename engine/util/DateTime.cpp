/*
 * Converts between calendar fields, text and a count of ticks since the epoch, leaving the
 * calendar rules to std::chrono. FromYMDHMS turns fields into ticks and Civil turns ticks back
 * into a date for the accessors. Parse and SystemNow both build their result through FromYMDHMS,
 * and arithmetic goes through Add, which keeps the count within 0..MaxTicks.
 */
#include "engine/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

#include "engine/util/Assert.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

using namespace std::chrono;

// Tick 0 is this day's midnight.
constexpr sys_days Epoch = year{1} / January / 1;

int64_t DaysSinceEpoch(const year_month_day& date) {
	return (sys_days{date} - Epoch).count();
}

} // namespace

bool DateTime::IsLeapYear(int y) {
	return year{y}.is_leap();
}

int DateTime::DaysInMonth(int y, int m) {
	return static_cast<int>(static_cast<unsigned>((year{y} / month{static_cast<unsigned>(m)} / last).day()));
}

bool DateTime::IsValid(int y, int m, int d, int hour, int minute, int second) {
	// The range check comes before the conversions to unsigned and to chrono's narrow day and
	// month types, where an out-of-range number could turn into a valid one. The ok() call below
	// then rejects dates such as 30 February.
	if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
	if (!year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok())
		return false;
	return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::FromYMDHMS(int y, int m, int d, int hour, int minute, int second) {
	ENGINE_ASSERT(IsValid(y, m, d, hour, minute, second),
	              fmt::format("FromYMDHMS: no such time {}-{}-{} {}:{}:{}", y, m, d, hour, minute, second));
	// If execution continues past the assert, bad fields give MinValue instead of a meaningless
	// tick count.
	if (!IsValid(y, m, d, hour, minute, second)) return MinValue();
	const int64_t days = DaysSinceEpoch(
	    year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}});
	// The 64-bit day count keeps the arithmetic in 64 bits. For 0001-01-02 01:00:00, days is 1 and
	// the result is 25 * 3600 = 90000 seconds.
	const int64_t seconds = (days * 24 + hour) * 3600 + minute * 60 + second;
	return DateTime(seconds * TimeSpan::TicksPerSecond);
}

year_month_day DateTime::Civil() const {
	// Ticks are never negative, so the division rounds down to the day that contains them.
	return year_month_day{Epoch + days{ticks / TimeSpan::TicksPerDay}};
}

int DateTime::Year() const {
	return static_cast<int>(Civil().year());
}
int DateTime::Month() const {
	return static_cast<int>(static_cast<unsigned>(Civil().month()));
}
int DateTime::Day() const {
	return static_cast<int>(static_cast<unsigned>(Civil().day()));
}

int DateTime::DayOfWeek() const {
	return static_cast<int>(weekday{Epoch + days{ticks / TimeSpan::TicksPerDay}}.c_encoding());
}

DateTime DateTime::Add(TimeSpan span) const {
	int64_t delta = span.Ticks();
	// Compares against the room left on each side instead of adding first, since the sum itself
	// could overflow int64_t. Both subtractions are safe because ticks lies in 0..MaxTicks.
	bool overflows = delta > 0 ? delta > MaxTicks - ticks : delta < -ticks;
	if (overflows) {
		Log::Error("date " + ToString() + " moved out of range by " + span.ToString() + "; clamped");
		return delta > 0 ? MaxValue() : MinValue();
	}
	return DateTime(ticks + delta);
}

std::string DateTime::ToString() const {
	return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
	                   Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
	// Each '0' stands for any digit and other characters must match exactly. The equal length
	// checked next keeps the fixed offsets used below in range.
	constexpr std::string_view Shape = "00/00/0000 00:00:00";
	if (text.size() != Shape.size()) return std::nullopt;
	for (size_t i = 0; i < Shape.size(); ++i) {
		bool digitWanted = Shape[i] == '0';
		bool isDigit = text[i] >= '0' && text[i] <= '9';
		if (digitWanted ? !isDigit : text[i] != Shape[i]) return std::nullopt;
	}
	auto number = [&](size_t at, size_t length) {
		int value = 0;
		for (size_t i = at; i < at + length; ++i)
			value = value * 10 + (text[i] - '0');
		return value;
	};
	int month = number(0, 2), day = number(3, 2), year = number(6, 4);
	int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
	// Checked here so that bad text returns nullopt and never reaches the assert in FromYMDHMS.
	if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
	return FromYMDHMS(year, month, day, hour, minute, second);
}

DateTime DateTime::SystemNow() {
	using namespace std::chrono;
	auto now = system_clock::now();
	std::time_t seconds = system_clock::to_time_t(now);
	std::tm local{};
	// Fills a local struct, unlike std::localtime, which returns shared storage.
	localtime_r(&seconds, &local);
	DateTime whole = FromYMDHMS(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
	                            local.tm_min, std::min(local.tm_sec, 59)); // a leap second reads as :59
	auto sinceSecond = now - system_clock::from_time_t(seconds);
	int64_t fractionTicks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceSecond).count();
	// to_time_t may round up instead of truncating, which would make the remainder negative; it
	// then counts as zero.
	return whole.Add(TimeSpan(std::max<int64_t>(fractionTicks, 0)));
}

} // namespace Engine
