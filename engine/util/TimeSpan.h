#pragma once
// A signed length of time in 100 ns ticks: the difference of two wall-clock DateTimes (offline
// earnings, daily rewards, cooldowns across sessions). Components (Days() … Seconds()) carry the sign
// of the whole span; Total*() are the whole span in one unit.

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

class TimeSpan {
public:
	static constexpr int64_t TicksPerMillisecond = 10'000;
	static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
	static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
	static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
	static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

	constexpr TimeSpan() = default;
	constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
	static constexpr TimeSpan Zero() { return TimeSpan(); }

	// Rounded to the nearest tick; beyond the tick range clamped to it, NaN → zero.
	static TimeSpan FromMilliseconds(double milliseconds);
	static TimeSpan FromSeconds(double seconds);
	static TimeSpan FromMinutes(double minutes);
	static TimeSpan FromHours(double hours);
	static TimeSpan FromDays(double days);

	constexpr int64_t Ticks() const { return ticks; }
	constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
	constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }     // -23..23
	constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); } // -59..59
	constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); } // -59..59
	constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

	double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
	double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
	double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
	double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
	double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

	constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }
	constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
	constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
	constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
	TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
	TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
	constexpr auto operator<=>(const TimeSpan&) const = default;

	// "[-][d.]hh:mm:ss[.fffffff]": "01:30:00", "2.00:00:05", "-00:00:00.5000000".
	std::string ToString() const;

private:
	int64_t ticks = 0;
};

} // namespace Engine
