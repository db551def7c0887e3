#pragma once
// A local calendar date and time in 100 ns ticks since 0001-01-01 00:00:00, years 1..9999, with no time
// zone (the wall clock as the player's device shows it). Pure value: it never reads a clock itself
// except in SystemNow(), which the runtime's wall clock calls; game code asks the runtime instead.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/TimeSpan.h"

namespace Engine {

class DateTime {
public:
	static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

	constexpr DateTime() = default; // MinValue
	static constexpr DateTime MinValue() { return DateTime(); }
	static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
	static constexpr DateTime FromTicks(int64_t ticks) {
		return DateTime(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks);
	}
	// Fields must form a real date and time (IsValid); anything else is a programmer error.
	static DateTime FromYMDHMS(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
	static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
	static bool IsLeapYear(int year);
	static int DaysInMonth(int year, int month); // month 1..12

	constexpr int64_t Ticks() const { return ticks; }
	DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); } // midnight of that day
	TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
	int Year() const;
	int Month() const; // 1..12
	int Day() const;   // 1..31
	int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
	int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
	int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
	int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
	int DayOfWeek() const; // 0 = Sunday … 6 = Saturday

	// Amounts round to the nearest tick and may be negative or fractional. A result outside
	// MinValue..MaxValue logs an error and is clamped, so a corrupt saved stamp cannot wrap around.
	DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
	DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
	DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
	DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
	DateTime Add(TimeSpan span) const;

	TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
	DateTime operator+(TimeSpan span) const { return Add(span); }
	DateTime operator-(TimeSpan span) const { return Add(-span); }
	constexpr auto operator<=>(const DateTime&) const = default;

	// "MM/dd/yyyy HH:mm:ss" in every culture ("03/07/2024 18:05:09"), so stored stamps read back
	// anywhere. Parse accepts exactly that text with a real date, else nullopt; sub-seconds are dropped
	// by ToString, so a round trip keeps whole seconds.
	std::string ToString() const;
	static std::optional<DateTime> Parse(std::string_view text);

	// The operating system's local time now, to the clock's resolution.
	static DateTime SystemNow();

private:
	constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}

	std::chrono::year_month_day Civil() const;

	int64_t ticks = 0;
};

} // namespace Engine
