#include "engine/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

#include "engine/util/Assert.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;

constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int64_t DaysBeforeYear(int year) {
	int64_t y = year - 1;
	return y * 365 + y / 4 - y / 100 + y / 400;
}

} // namespace

bool DateTime::IsLeapYear(int year) {
	return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
	const int* before = DaysBeforeMonth[IsLeapYear(year)];
	return before[month] - before[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
	if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
	if (day < 1 || day > DaysInMonth(year, month)) return false;
	return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::FromYMDHMS(int year, int month, int day, int hour, int minute, int second) {
	ENGINE_ASSERT(
	    IsValid(year, month, day, hour, minute, second),
	    fmt::format("FromYMDHMS: no such time {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
	if (!IsValid(year, month, day, hour, minute, second)) return MinValue();
	int64_t days = DaysBeforeYear(year) + DaysBeforeMonth[IsLeapYear(year)][month - 1] + day - 1;
	int64_t seconds = (days * 24 + hour) * 3600 + minute * 60 + second;
	return DateTime(seconds * TimeSpan::TicksPerSecond);
}

// Peels whole 400-, 100-, 4- and 1-year cycles off the day count. The last day of a 400- or 4-year
// cycle would read as a fifth century or year, so those counts stop at 3.
DateTime::Civil DateTime::ToCivil() const {
	auto days = static_cast<int>(ticks / TimeSpan::TicksPerDay);
	int cycles400 = days / DaysPer400Years;
	days -= cycles400 * DaysPer400Years;
	int centuries = std::min(days / DaysPer100Years, 3);
	days -= centuries * DaysPer100Years;
	int cycles4 = days / DaysPer4Years;
	days -= cycles4 * DaysPer4Years;
	int years = std::min(days / 365, 3);
	days -= years * 365;

	Civil civil{cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1, 1, 1};
	const int* before = DaysBeforeMonth[IsLeapYear(civil.year)];
	while (days >= before[civil.month])
		++civil.month;
	civil.day = days - before[civil.month - 1] + 1;
	return civil;
}

int DateTime::Year() const {
	return ToCivil().year;
}
int DateTime::Month() const {
	return ToCivil().month;
}
int DateTime::Day() const {
	return ToCivil().day;
}

int DateTime::DayOfWeek() const {
	// 0001-01-01 was a Monday.
	return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
	int64_t delta = span.Ticks();
	bool overflows = delta > 0 ? delta > MaxTicks - ticks : delta < -ticks;
	if (overflows) {
		Log::Error("date " + ToString() + " moved out of range by " + span.ToString() + "; clamped");
		return delta > 0 ? MaxValue() : MinValue();
	}
	return DateTime(ticks + delta);
}

std::string DateTime::ToString() const {
	Civil c = ToCivil();
	return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, Hour(), Minute(),
	                   Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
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
	if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
	return FromYMDHMS(year, month, day, hour, minute, second);
}

DateTime DateTime::SystemNow() {
	using namespace std::chrono;
	auto now = system_clock::now();
	std::time_t seconds = system_clock::to_time_t(now);
	std::tm local{};
	localtime_r(&seconds, &local);
	DateTime whole = FromYMDHMS(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
	                            local.tm_min, std::min(local.tm_sec, 59)); // a leap second reads as :59
	auto sinceSecond = now - system_clock::from_time_t(seconds);
	int64_t fractionTicks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceSecond).count();
	return whole.Add(TimeSpan(std::max<int64_t>(fractionTicks, 0)));
}

} // namespace Engine
