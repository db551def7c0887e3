// The guard every test runs under: what it lets through and what fails the test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace Engine {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

// One scenario for the guard. The failures are fragments in the order the guard reports them:
// unexpected lines first, then expectations that were never met.
struct GuardCase {
	const char* name;
	std::vector<LogLine> logged;
	std::vector<LogLine> expected; // ExpectLog calls: level and fragment
	std::vector<std::string> failures;
};

// In the row where the levels differ, a single mismatch costs two failures: the warning stays
// unclaimed and the error claim stays unmet.
const GuardCase GuardCases[] = {
    {"QuietTestPasses", {}, {}, {}},
    {"InfoNeedsNoClaim", {{LogLevel::Info, "loaded"}, {LogLevel::Debug, "x"}}, {}, {}},
    {"UnclaimedErrorFails", {{LogLevel::Error, "boom"}}, {}, {"unexpected error logged: boom"}},
    {"UnclaimedWarningFails", {{LogLevel::Warning, "hmm"}}, {}, {"unexpected warning logged: hmm"}},
    {"ClaimCoversEveryMatchingLine",
     {{LogLevel::Error, "bad record 1"}, {LogLevel::Error, "bad record 2"}},
     {{LogLevel::Error, "bad record"}},
     {}},
    {"ClaimIsForItsLevelOnly",
     {{LogLevel::Warning, "bad record"}},
     {{LogLevel::Error, "bad record"}},
     {"unexpected warning logged: bad record", "expected error containing \"bad record\" was never logged"}},
    {"ExpectedInfoLineMustCome",
     {},
     {{LogLevel::Info, "saved"}},
     {"expected info line containing \"saved\""}},
};

class LogGuardTest : public testing::TestWithParam<GuardCase> {};

TEST_P(LogGuardTest, FailsOnUnclaimedWarningsAndErrorsAndOnUnmetExpectations) {
	const GuardCase& c = GetParam();
	const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
	testing::TestPartResultArray failures;
	{
		// A second guard, driven by hand through its start and end calls, so that its verdict can
		// be examined like any other result.
		LogGuard guard;
		guard.OnTestStart(test);
		{
			LogCapture
			    capture; // a test's own capture hides nothing from the guard: every case logs inside one
			for (const LogLine& line : c.logged)
				Log::Write(line.level, line.text);
		}
		// Claims are made after the lines were logged, so a guard that judged each line on arrival
		// would fail these cases; matching has to wait for OnTestEnd.
		for (const LogLine& e : c.expected)
			guard.Expect(e.level, e.text);
		// Diverts the failures raised by OnTestEnd into the array, which would otherwise fail this
		// test. It goes out of scope with the block, so the assertions below report normally
		// again.
		testing::ScopedFakeTestPartResultReporter reporter(
		    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
		guard.OnTestEnd(test);
	}
	// Must be an ASSERT: the loop indexes both lists with the same counter.
	ASSERT_EQ(failures.size(), c.failures.size());
	for (int i = 0; i < failures.size(); ++i)
		EXPECT_NE(
		    std::string(failures.GetTestPartResult(i).message()).find(c.failures[static_cast<size_t>(i)]),
		    std::string::npos)
		    << failures.GetTestPartResult(i).message();
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LogGuardTest, testing::ValuesIn(GuardCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine
