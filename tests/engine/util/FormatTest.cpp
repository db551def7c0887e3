/*
 * Pins down how numbers become text and text becomes numbers under a given culture. Plain
 * formatting writes the shortest digits that read back, custom patterns round and group, and
 * composite formats fill numbered placeholders from an argument list. Parsing is the strict
 * inverse: it takes what plain formatting writes for finite values and refuses anything else
 * around or inside the number. Mistakes in a composite format leave the placeholder in the output
 * and log an error, which the tests claim through ExpectLog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Rng.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;

// Find returns null for an unknown name and this dereferences it at once, so pass only names the
// culture table holds; the empty name is the invariant culture.
const Culture& C(const char* name) {
	return *Culture::Find(name);
}

constexpr const char* Narrow = "\u202F"; // fr-FR group separator

TEST(FormatTest, FloatIsShortestWithCultureSeparator) {
	struct Case {
		float value;
		const char* culture;
		const char* expected;
	};
	// The rows around 1e14 and 1e15, and around 0.0001 and 1e-5, mark where plain notation gives
	// way to an exponent, which carries a sign and at least two digits.
	const Case cases[] = {
	    {1250.0f, "en-US", "1250"}, // never grouped
	    {1250.0f, "fr-FR", "1250"},
	    {12.5f, "", "12.5"},
	    {12.5f, "de-DE", "12,5"},
	    {12.5f, "fr-FR", "12,5"},
	    {12.5f, "tr-TR", "12,5"},
	    {0.1f, "en-US", "0.1"}, // not 0.100000001
	    {-0.0f, "en-US", "-0"},
	    {123456789.0f, "en-US", "123456790"}, // shortest digits, padded to the point
	    {1e14f, "en-US", "100000000000000"},
	    {1e15f, "en-US", "1E+15"},
	    {-2.5e20f, "de-DE", "-2,5E+20"},
	    {3.4028235e38f, "en-US", "3.4028235E+38"},
	    {0.0001f, "en-US", "0.0001"},
	    {1e-5f, "en-US", "1E-05"},
	    {1.5e-5f, "de-DE", "1,5E-05"},
	    {INFINITY, "en-US", "Infinity"},
	    {NAN, "de-DE", "NaN"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(FormatFloat(c.value, C(c.culture)), c.expected) << c.expected;
}

TEST(FormatTest, DoubleAndInt) {
	// The sum is not exactly 0.3, so it takes 17 digits to read back as the same double.
	EXPECT_EQ(FormatDouble(0.1 + 0.2, C("en-US")), "0.30000000000000004");
	EXPECT_EQ(FormatDouble(123456789012345.0, C("de-DE")), "123456789012345");
	EXPECT_EQ(FormatDouble(1e15, C("en-US")), "1E+15");
	EXPECT_EQ(FormatDouble(1e-300, C("en-US")), "1E-300");
	EXPECT_EQ(FormatInt(-1250, C("fr-FR")), "-1250");
}

// Whatever FormatFloat writes, TryParseFloat reads back bit for bit, in every culture.
TEST(FormatTest, FloatTextRoundTrips) {
	Rng rng(7);
	for (const char* culture : {"", "de-DE", "fr-FR"}) {
		for (int i = 0; i < 20000; ++i) {
			// Random bits rather than random values reach every exponent, both signs and the tiny
			// denormal numbers.
			uint32_t bits = rng.NextU32();
			float value;
			std::memcpy(&value, &bits, sizeof value);
			// Infinities and NaN are left out because TryParseFloat refuses their text.
			if (!std::isfinite(value)) continue;
			std::string text = FormatFloat(value, C(culture));
			auto back = TryParseFloat(text, C(culture));
			ASSERT_TRUE(back.has_value()) << text;
			// Compares bytes because == would accept 0 for -0.
			ASSERT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text;
		}
	}
}

TEST(FormatTest, CustomPatternsRoundHalfAwayFromZero) {
	struct Case {
		double value;
		const char* pattern;
		const char* culture;
		const char* expected;
	};
	// A '0' forces a digit and a '#' shows one only if it is there, so 0.5 under "#.#" has no
	// leading zero. Rounding comes before grouping and may carry: 999.5 becomes 1000 and then
	// "1,000". The sign is settled after rounding, so -0.001 under "0.00" loses it.
	const Case cases[] = {
	    {2.25, "0.#", "en-US", "2.3"}, // an exact tie: away from zero, not to even
	    {2.35, "0.#", "en-US", "2.4"},
	    {2.0, "0.#", "en-US", "2"},
	    {2.5, "0", "en-US", "3"},
	    {-2.5, "0", "en-US", "-3"},
	    {1.005, "0.00", "en-US", "1.01"}, // stored as 1.00499..., shown as typed
	    {0.5, "0.00", "de-DE", "0,50"},
	    {9.96, "0.0", "en-US", "10.0"},
	    {-0.001, "0.00", "en-US", "0.00"}, // no "-0.00"
	    {0.5, "#.#", "en-US", ".5"},
	    {1250, "#,0", "en-US", "1,250"},
	    {1250, "#,0", "de-DE", "1.250"},
	    {999.5, "#,0", "en-US", "1,000"},
	    {-1234567.891, "#,0.00", "tr-TR", "-1.234.567,89"},
	    {12, "#,0", "en-US", "12"},
	    {5, "00", "en-US", "05"},
	    {7, "$0", "en-US", "$7"},
	    {1e20, "0", "en-US", "100000000000000000000"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(FormatCustom(c.value, c.pattern, C(c.culture)), c.expected) << c.value << " " << c.pattern;
	EXPECT_EQ(FormatCustom(1250.0, "#,0", C("fr-FR")), std::string("1") + Narrow + "250");
}

TEST(FormatTest, CustomPatternUsesTheArgumentsPrecision) {
	// 2.35f is 2.3499999523 exactly; shown through float's 7 digits it is the 2.35 a designer typed.
	EXPECT_EQ(FormatCustom(2.35f, "0.#", Culture::Invariant()), "2.4");
	EXPECT_EQ(FormatCustom(0.15f, "0.0", Culture::Invariant()), "0.2");
	EXPECT_EQ(FormatCustom(1250, "#,0", Culture::Invariant()), "1,250"); // integers take the double path
}

TEST(FormatTest, CompositeFillsPlaceholders) {
	struct Case {
		const char* format;
		std::initializer_list<FormatArg> args;
		const char* culture;
		const char* expected;
	};
	// D pads the digits without counting the sign, so -5 under D2 is "-05". A positive width pads
	// on the left and a negative one on the right. In "{{{0}}}" the outer pairs become single
	// braces around the filled value, giving "{1}".
	const Case cases[] = {
	    {"{0:D2}", {5}, "en-US", "05"},          {"{0:D2}", {-5}, "en-US", "-05"},
	    {"{0:D2}", {123}, "en-US", "123"},       {"{0:D1}:{1:D2}", {3, 7}, "en-US", "3:07"},
	    {"{0:0.#}", {2.25}, "de-DE", "2,3"},     {"{0} / {1}", {3, 10}, "en-US", "3 / 10"},
	    {"{1} {0}", {"a", "b"}, "en-US", "b a"}, {"{0}", {12.5f}, "de-DE", "12,5"},
	    {"{0}", {0.1}, "en-US", "0.1"},          {"{0:N0}", {1250}, "de-DE", "1.250"},
	    {"{0:F1}", {2.25f}, "en-US", "2.3"},     {"{0:F}", {2.0}, "en-US", "2.00"},
	    {"{{{0}}}", {1}, "en-US", "{1}"},        {"{0,4}|{1,-3}|", {7, "ab"}, "en-US", "   7|ab |"},
	    {"x{0:0.00}x", {3}, "fr-FR", "x3,00x"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(FormatComposite(c.format, c.args, C(c.culture)), c.expected) << c.format;
}

TEST(FormatTest, CompositeWidthsUpToTheLimitPad) {
	// 1000 is the largest width accepted: 999 spaces and one digit. The table of mistakes below
	// shows 1001 refused.
	EXPECT_EQ(FormatComposite("{0,1000}", {7}, Culture::Invariant()), std::string(999, ' ') + "7");
	EXPECT_EQ(FormatComposite("{0,-1000}|", {7}, Culture::Invariant()), "7" + std::string(999, ' ') + "|");
	// Width counts characters, not bytes: "ü" takes two bytes in UTF-8 but still gets two spaces
	// to reach width 3.
	EXPECT_EQ(FormatComposite("{0,3}|{1,-3}|", {"ü", "é"}, Culture::Invariant()), "  ü|é  |");
	// The lowest 64-bit value is written as a subtraction because its digits alone do not fit a
	// long long. It has 19 digits, so D20 adds one zero after the sign.
	EXPECT_EQ(FormatComposite("{0:D20}", {-9223372036854775807LL - 1}, Culture::Invariant()),
	          "-09223372036854775808");
}

TEST(FormatTest, CompositeWidthOutOfRangeNamesTheWidth) {
	LogCapture log;
	FormatComposite("{0,2000000000}", {1}, Culture::Invariant());
	// Checks the full message with its limits; the ExpectLog after it claims the error so that it
	// does not fail the test.
	EXPECT_TRUE(log.Contains("width 2000000000 is out of range (-1000 to 1000)"));
	ExpectLog(LogLevel::Error, "width 2000000000 is out of range");
}

TEST(FormatTest, CompositeMistakesAreLoggedAndLeftVisible) {
	struct Case {
		const char* format;
		std::initializer_list<FormatArg> args;
		const char* expected;
	};
	// A placeholder that cannot be filled stays as written and the rest of the text goes on. The
	// index 18446744073709551616 is 2^64: wrapped to 64 bits it would become 0 and wrongly pick
	// the one argument present. In the last row the index 1 is valid and only the width is
	// refused.
	const Case cases[] = {
	    {"{1} left", {1}, "{1} left"},  // missing argument
	    {"{0:D2}!", {1.5f}, "{0:D2}!"}, // D takes whole numbers only
	    {"a {0", {1}, "a {0"},          // unclosed
	    {"{x} {0}", {1}, "{x} 1"},      // the rest still fills
	    {"}", {}, "}"},
	    // widths and indices that do not fit: never a wrap or a gigabyte of spaces
	    {"{0,2000000000}", {1}, "{0,2000000000}"},
	    {"{0,-2147483648}", {1}, "{0,-2147483648}"},
	    {"{0,99999999999}", {1}, "{0,99999999999}"},
	    {"{0,1001}", {1}, "{0,1001}"},
	    {"{0,-1001:D2}", {1}, "{0,-1001:D2}"},
	    {"{18446744073709551616}", {1}, "{18446744073709551616}"},
	    {"{0:D100}", {1}, "{0:D100}"},
	    {"{1,25222228}", {1, 2}, "{1,25222228}"}, // found by fuzzing
	};
	for (const Case& c : cases) {
		// A fresh capture for each row makes the count of one error apply to that row alone; the
		// message must also quote the whole format string.
		LogCapture log;
		EXPECT_EQ(FormatComposite(c.format, c.args, Culture::Invariant()), c.expected);
		EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.format;
		ExpectLog(LogLevel::Error, c.format);
	}
}

TEST(FormatTest, ParseFloatIsStrict) {
	struct Case {
		const char* text;
		const char* culture;
		std::optional<float> expected;
	};
	// The decimal separator must be the culture's own, while the exponent may be in either case
	// and digits may be missing on one side of the separator but not both. 1e39 exceeds the
	// largest float, about 3.4e38, and is refused instead of becoming infinity.
	const Case cases[] = {
	    {"12.5", "en-US", 12.5f},
	    {"12,5", "de-DE", 12.5f},
	    {"3,25", "tr-TR", 3.25f},
	    {"+3", "", 3.0f},
	    {".5", "", 0.5f},
	    {"5.", "", 5.0f},
	    {"1E+15", "", 1e15f},
	    {"2,5e-3", "fr-FR", 0.0025f},
	    {"12.5", "de-DE", std::nullopt},  // the other culture's separator
	    {"1,250", "en-US", std::nullopt}, // no group separators
	    {"1.250,5", "de-DE", std::nullopt},
	    {" 1", "", std::nullopt},
	    {"1 ", "", std::nullopt},
	    {"", "", std::nullopt},
	    {"-", "", std::nullopt},
	    {".", "", std::nullopt},
	    {"1e", "", std::nullopt},
	    {"12abc", "", std::nullopt}, // no partial parse
	    {"abc", "", std::nullopt},
	    {"NaN", "", std::nullopt},
	    {"Infinity", "", std::nullopt},
	    {"0x10", "", std::nullopt},
	    {"--1", "", std::nullopt},
	    {"1e39", "", std::nullopt}, // beyond float
	};
	for (const Case& c : cases)
		EXPECT_EQ(TryParseFloat(c.text, C(c.culture)), c.expected) << c.text;

	auto negativeZero = TryParseFloat("-0", Culture::Invariant());
	ASSERT_TRUE(negativeZero.has_value());
	// Looks at the sign bit because -0 compares equal to 0.
	EXPECT_TRUE(std::signbit(*negativeZero));
	// Refused even in the culture that writes this separator when grouping, so grouped output does
	// not read back.
	EXPECT_EQ(TryParseFloat(std::string("1") + Narrow + "250", C("fr-FR")), std::nullopt);
	EXPECT_EQ(TryParseDouble("0.30000000000000004", Culture::Invariant()), 0.1 + 0.2);
}

TEST(FormatTest, ParseIntIsStrict) {
	struct Case {
		const char* text;
		std::optional<int> expected;
	};
	// The two ends of int are accepted and one past the top is refused, not wrapped. "1.000" fails
	// although the dot groups thousands in de-DE, the culture used below.
	const Case cases[] = {
	    {"42", 42},
	    {"-42", -42},
	    {"+7", 7},
	    {"-0", 0},
	    {"2147483647", 2147483647},
	    {"-2147483648", -2147483647 - 1},
	    {"2147483648", std::nullopt},
	    {"12.0", std::nullopt},
	    {"1e3", std::nullopt},
	    {" 4", std::nullopt},
	    {"", std::nullopt},
	    {"1.000", std::nullopt},
	    {"7a", std::nullopt},
	};
	for (const Case& c : cases)
		EXPECT_EQ(TryParseInt(c.text, C("de-DE")), c.expected) << c.text;
}

TEST(FormatTest, TiesToEvenOnlyWhereAskedFor) {
	struct Case {
		float value, toEven, awayFromZero;
	};
	// The modes part only on ties whose even neighbour lies nearer zero: 2.5 gives 2 or 3, but 1.5
	// gives 2 both ways. Halves are exact in binary, so these are true ties.
	const Case cases[] = {
	    {0.5f, 0, 1}, {1.5f, 2, 2}, {2.5f, 2, 3},    {-2.5f, -2, -3},
	    {3.5f, 4, 4}, {2.4f, 2, 2}, {-2.6f, -3, -3},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(RoundToEven(c.value), c.toEven) << c.value;
		EXPECT_EQ(RoundToEvenInt(c.value), static_cast<int>(c.toEven)) << c.value;
		EXPECT_EQ(RoundAwayFromZero(c.value), c.awayFromZero) << c.value;
		EXPECT_EQ(RoundAwayFromZero(static_cast<double>(c.value)), c.awayFromZero) << c.value;
	}
	// Converting a float outside int's range with a plain cast is undefined in C++, so the
	// function has to saturate by itself and give NaN a fixed answer.
	EXPECT_EQ(RoundToEvenInt(1e10f), INT_MAX);
	EXPECT_EQ(RoundToEvenInt(-1e10f), INT_MIN);
	EXPECT_EQ(RoundToEvenInt(NAN), 0);
}

} // namespace
