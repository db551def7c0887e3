/*
 * Exercises calendar arithmetic on tick counts: adding spans across month and leap-day boundaries,
 * taking differences apart, converting to text and back, and clamping at both ends of the range.
 * Dates are built from fields through At and compared either as text or as exact values. Since one
 * test walks every day of the calendar, the field conversions are covered exhaustively, while the
 * tables pin down the exact text.
 */
#include <gtest/gtest.h>

#include "engine/util/DateTime.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
	return DateTime::FromYMDHMS(y, mo, d, h, mi, s);
}

TEST(DateTimeTest, AddingCrossesMidnightMonthsAndLeapDays) {
	struct Case {
		DateTime start;
		DateTime result;
		const char* expected;
	};
	// The start is repeated beside each result so the loop can also check that subtracting the two
	// gives exactly the difference of their ticks.
	const Case cases[] = {
	    {At(2024, 2, 28, 23), At(2024, 2, 28, 23).AddHours(2), "02/29/2024 01:00:00"},
	    {At(2023, 2, 28, 23), At(2023, 2, 28, 23).AddHours(2), "03/01/2023 01:00:00"},
	    {At(2023, 12, 31), At(2023, 12, 31).AddDays(1), "01/01/2024 00:00:00"},
	    {At(2024, 3, 1), At(2024, 3, 1).AddSeconds(-1), "02/29/2024 23:59:59"},
	    {At(2024, 3, 1), At(2024, 3, 1).AddDays(0.5), "03/01/2024 12:00:00"},
	    {At(2024, 3, 1), At(2024, 3, 1).AddMinutes(-90), "02/29/2024 22:30:00"},
	    {At(1900, 2, 28), At(1900, 2, 28).AddDays(1), "03/01/1900 00:00:00"}, // a century is no leap year
	    {At(2000, 2, 28), At(2000, 2, 28).AddDays(1), "02/29/2000 00:00:00"}, // but every 400th is
	    {DateTime::MinValue(), DateTime::MinValue(), "01/01/0001 00:00:00"},
	    {DateTime::MaxValue(), DateTime::MaxValue(), "12/31/9999 23:59:59"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(c.result.ToString(), c.expected);
		EXPECT_EQ(c.result - c.start, TimeSpan(c.result.Ticks() - c.start.Ticks()));
	}
}

TEST(DateTimeTest, DifferencesAndParts) {
	DateTime start = At(2024, 2, 28, 18, 5, 9);
	// From 28 February 18:05:09 to 1 March 20:08:13.25 in a leap year is 2 days, 2 hours, 3
	// minutes and 4.25 seconds; in a common year it would be one day less.
	DateTime end = At(2024, 3, 1, 20, 8, 13).AddSeconds(0.25);
	TimeSpan span = end - start;
	EXPECT_EQ(span.Days(), 2);
	EXPECT_EQ(span.Hours(), 2);
	EXPECT_EQ(span.Minutes(), 3);
	EXPECT_EQ(span.Seconds(), 4);
	EXPECT_EQ(span.Milliseconds(), 250);
	EXPECT_DOUBLE_EQ(span.TotalSeconds(), 2 * 86400 + 2 * 3600 + 3 * 60 + 4.25);
	EXPECT_EQ((start - end).Hours(), -2); // parts carry the span's sign
	EXPECT_EQ(start + span, end);
	EXPECT_LT(start, end);

	EXPECT_EQ(start.Date(), At(2024, 2, 28));
	EXPECT_EQ(start.TimeOfDay(),
	          TimeSpan::FromHours(18) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9));
	EXPECT_EQ(start.Year(), 2024);
	EXPECT_EQ(start.Month(), 2);
	EXPECT_EQ(start.Day(), 28);
	EXPECT_EQ(start.Hour(), 18);
	EXPECT_EQ(start.Minute(), 5);
	EXPECT_EQ(start.Second(), 9);
	EXPECT_EQ(At(2024, 1, 1).DayOfWeek(), 1); // a Monday
	EXPECT_EQ(At(2000, 1, 1).DayOfWeek(), 6); // a Saturday
	// The first day of the calendar also counts as a Monday, which anchors the weekday arithmetic
	// at tick zero.
	EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);
}

// Every day of the calendar converts to its fields and back, so no month or cycle boundary slips.
TEST(DateTimeTest, EveryDayRoundTripsThroughItsFields) {
	// The division drops the time of day from MaxValue and leaves the index of the last day, hence
	// the inclusive loop bound. ASSERT stops at the first bad day instead of reporting millions of
	// them.
	int64_t lastDay = DateTime::MaxValue().Ticks() / TimeSpan::TicksPerDay;
	for (int64_t day = 0; day <= lastDay; ++day) {
		DateTime date = DateTime::FromTicks(day * TimeSpan::TicksPerDay);
		ASSERT_EQ(At(date.Year(), date.Month(), date.Day()), date) << date.ToString();
	}
}

TEST(DateTimeTest, ParseReadsBackWhatToStringWrites) {
	// Date() takes the time of day off MaxValue, because the text ends at whole seconds and could
	// not carry a fraction back.
	for (DateTime date : {DateTime::MinValue(), DateTime::MaxValue().Date(), At(2024, 2, 29, 23, 59, 59),
	                      At(1999, 12, 31, 0, 0, 1)}) {
		auto parsed = DateTime::Parse(date.ToString());
		ASSERT_TRUE(parsed.has_value()) << date.ToString();
		EXPECT_EQ(*parsed, date);
	}
	// Covers days the month lacks, fields past their range, missing leading zeros, wrong
	// separators, a trailing space and a missing time. Parse has to refuse them quietly: no log
	// line is claimed here.
	for (const char* bad :
	     {"02/30/2024 00:00:00", "02/29/2023 00:00:00", "13/01/2024 00:00:00", "00/10/2024 00:00:00",
	      "01/01/2024 24:00:00", "01/01/2024 00:60:00", "01/01/0000 00:00:00", "1/1/2024 0:00:00",
	      "01-01-2024 00:00:00", "01/01/2024 00:00:00 ", "01/01/2024", ""})
		EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
}

TEST(DateTimeTest, OutOfRangeIsClampedAndLogged) {
	LogCapture log;
	EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
	EXPECT_EQ(DateTime::MaxValue().AddDays(1e9), DateTime::MaxValue());
	EXPECT_EQ(log.Count(LogLevel::Error), 2);
	ExpectLog(LogLevel::Error, "date 01/01/0001 00:00:00 moved out of range by -00:00:01; clamped");
	// Stops before the amount, so only the date and the wording are fixed for this huge step.
	ExpectLog(LogLevel::Error, "date 12/31/9999 23:59:59 moved out of range by");
}

TEST(TimeSpanTest, ConversionsAndText) {
	EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan::FromSeconds(90));
	EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan::FromHours(24));
	// A tick is the seventh decimal of a second, so this is a tenth of a tick and rounds to zero.
	EXPECT_EQ(TimeSpan::FromMilliseconds(0.00001).Ticks(), 0); // rounds to the nearest tick
	// Too large a value saturates at the last tick count instead of overflowing.
	EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
	EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
	EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(-30).TotalMinutes(), -0.5);

	struct Case {
		TimeSpan span;
		const char* expected;
	};
	// Days and fraction appear only when they are not zero, and a fraction always has seven
	// digits. The INT64_MIN row matters because that count has no positive counterpart in 64 bits,
	// so printing it by negating first would overflow.
	const Case cases[] = {
	    {TimeSpan(), "00:00:00"},
	    {TimeSpan::FromMinutes(90), "01:30:00"},
	    {TimeSpan::FromDays(2) + TimeSpan::FromSeconds(5), "2.00:00:05"},
	    {-TimeSpan::FromSeconds(0.5), "-00:00:00.5000000"},
	    {TimeSpan(INT64_MIN), "-10675199.02:48:05.4775808"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.span.ToString(), c.expected);
}

// Reads the real clock, so it only bounds the year; a machine whose clock is set before 2020 fails
// here.
TEST(DateTimeTest, SystemNowIsAPlausibleLocalTime) {
	DateTime now = DateTime::SystemNow();
	EXPECT_GE(now.Year(), 2020);
	EXPECT_LE(now.Year(), 9999);
}

} // namespace
