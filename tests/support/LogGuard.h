#pragma once
// Every test fails on a warning or an error it logged without saying so first: a fault that only
// logs stays loud. A test claims the lines that are its point with ExpectLog, any time before it
// ends; at the end (its fixture and runtime torn down) each claimed expectation must have been met.
// Skipped tests are not judged.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Log.h"

namespace Engine {

// The running test logs at least one `level` line containing `fragment` (any level may be expected);
// every such line is claimed.
void ExpectLog(LogLevel level, std::string_view fragment);

// Watches the log from each test's start to its end; installed once by the tests' main. Guards nest
// (a test of the guard makes its own): the newest watches until it goes.
class LogGuard : public testing::EmptyTestEventListener {
public:
	LogGuard();
	~LogGuard() override;
	LogGuard(const LogGuard&) = delete;
	LogGuard& operator=(const LogGuard&) = delete;

	void Expect(LogLevel level, std::string_view fragment);

	void OnTestStart(const testing::TestInfo& test) override;
	void OnTestEnd(const testing::TestInfo& test) override;

private:
	struct Expectation {
		LogLevel level;
		std::string fragment;
	};

	static void Watch(LogLevel level, std::string_view text);
	bool Claimed(const LogLine& line) const;
	bool Met(const Expectation& e) const;
	void Judge() const;

	LogGuard* previous = nullptr;
	bool watching = false;
	std::vector<LogLine> lines; // of the running test
	std::vector<Expectation> expectations;
};

} // namespace Engine
