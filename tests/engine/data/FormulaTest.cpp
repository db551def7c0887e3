/*
 * Runs a table of formula texts through Formula::Evaluate with one variable, x = 2, and checks for
 * either the exact number or a refusal, which is nullopt plus exactly one logged error. Every row
 * becomes its own test case, so one failing row does not hide the others.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/data/Formula.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;

struct FormulaCase {
	const char* text;
	std::optional<double> expected; // nullopt: an error, logged once
	const char* logged = "";        // a fragment of that line
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is shown by its formula.
void PrintTo(const FormulaCase& c, std::ostream* os) {
	*os << '"' << c.text << '"';
}

const FormulaCase FormulaCases[] = {
    {"1+2*3", 7.0},
    {"(1+2)*3", 9.0},
    {"2^3^2", 512.0}, // right-associative
    {"-2^2", -4.0},
    {"100+x*150", 400.0},
    {"1.5*2", 3.0},
    {"floor(2.7)+ceil(0.2)+round(2.5)", 6.0},
    {"min(3, 4)+max(1, x)+abs(-1)", 6.0},
    {"sqrt(16)+pow(2, 3)+clamp(9, 0, 5)", 17.0},
    {"400", 400.0},
    {"1+", std::nullopt, "1+"},
    {"(1+2", std::nullopt, "(1+2"},
    {"", std::nullopt, "\"\""},
    {"level*2", std::nullopt, "level"},
    {"1/0", std::nullopt, "finite"},
    {"sqrt(-1)", std::nullopt, "finite"},
    {"1,5", std::nullopt, "1,5"},
};

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, EvaluatesOrLogsOneError) {
	const FormulaCase& c = GetParam();
	LogCapture log;
	// With x = 2, "100+x*150" must give 400; level has no value here, so its row expects an error.
	std::optional<double> result = Formula::Evaluate(c.text, {{"x", 2.0}});
	EXPECT_EQ(result, c.expected);
	EXPECT_EQ(log.Count(LogLevel::Error), c.expected ? 0 : 1);
	if (!c.expected) {
		ExpectLog(LogLevel::Error, c.logged);
	}
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTest, testing::ValuesIn(FormulaCases));

} // namespace
