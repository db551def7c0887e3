/*
 * Collects what each test logs and turns surprises into test failures. GoogleTest's start event
 * clears the lists and opens the watch, the log's callback stores lines while it is open, and the
 * end event closes it and judges the lines against the expectations. All calls go through one
 * pointer to the newest guard.
 */
#include "tests/support/LogGuard.h"

#include <algorithm>

namespace Engine {

namespace {
LogGuard* current = nullptr;

const char* Name(LogLevel level) {
	switch (level) {
	case LogLevel::Debug:
		return "debug line";
	case LogLevel::Info:
		return "info line";
	case LogLevel::Warning:
		return "warning";
	case LogLevel::Error:
		return "error";
	}
	return "";
}

// Matching is by exact level and substring, so an empty fragment matches every line of that level.
bool Matches(const LogLine& line, LogLevel level, std::string_view fragment) {
	return line.level == level && line.text.find(fragment) != std::string::npos;
}
} // namespace

void ExpectLog(LogLevel level, std::string_view fragment) {
	if (!current) {
		ADD_FAILURE() << "ExpectLog needs the tests' main, which installs the log guard";
		return;
	}
	current->Expect(level, fragment);
}

LogGuard::LogGuard() : previous(current) {
	current = this;
	Log::SetWatcher(&LogGuard::Watch);
}

// Guards must go in reverse order of creation, or `current` could point to one already destroyed.
// The watcher is removed only with the outermost guard.
LogGuard::~LogGuard() {
	current = previous;
	if (!current) Log::SetWatcher(nullptr);
}

void LogGuard::Expect(LogLevel level, std::string_view fragment) {
	expectations.push_back({level, std::string(fragment)});
}

void LogGuard::OnTestStart(const testing::TestInfo&) {
	lines.clear();
	expectations.clear();
	watching = true;
}

// Runs before the result is printed, while failures still count against the test that just ended.
void LogGuard::OnTestEnd(const testing::TestInfo& test) {
	watching = false;
	if (!test.result()->Skipped()) Judge();
	lines.clear();
	expectations.clear();
}

void LogGuard::Watch(LogLevel level, std::string_view text) {
	if (current && current->watching) current->lines.push_back({level, std::string(text)});
}

bool LogGuard::Claimed(const LogLine& line) const {
	return std::any_of(expectations.begin(), expectations.end(),
	                   [&](const Expectation& e) { return Matches(line, e.level, e.fragment); });
}

bool LogGuard::Met(const Expectation& e) const {
	return std::any_of(lines.begin(), lines.end(),
	                   [&](const LogLine& l) { return Matches(l, e.level, e.fragment); });
}

// Expectations aren't used up: one may claim many lines, and one line may meet several.
void LogGuard::Judge() const {
	for (const auto& line : lines)
		if (line.level >= LogLevel::Warning && !Claimed(line))
			ADD_FAILURE() << "unexpected " << Name(line.level) << " logged: " << line.text;
	for (const auto& e : expectations)
		if (!Met(e))
			ADD_FAILURE() << "expected " << Name(e.level) << " containing \"" << e.fragment
			              << "\" was never logged";
}

} // namespace Engine
