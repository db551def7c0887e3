#pragma once
// The engine's log: info, warning and error lines to stderr, or into a LogCapture while one is alive
// (tests assert the lines they expect, so unexpected errors stay loud). Errors are counted for
// --fail-on-error.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
	LogLevel level;
	std::string text;
};

namespace Log {
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

int ErrorCount();                      // errors written since start, captured ones included
void SetMinimumLevel(LogLevel level);  // lines below it are dropped (default Info)
void SetFile(const std::string& path); // also append every line to this file; "" stops

// Sees every line, at every level, before captures and the minimum level apply (the test harness
// fails a test on a warning or error it did not expect). One at a time; nullptr stops.
using Watcher = void (*)(LogLevel level, std::string_view text);
void SetWatcher(Watcher watcher);
} // namespace Log

// Collects log lines instead of printing them while alive. Captures nest: the innermost collects.
class LogCapture {
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	const std::vector<LogLine>& Lines() const { return lines; }
	bool Contains(std::string_view fragment) const; // any level
	int Count(LogLevel level) const;
	int CountContaining(std::string_view fragment) const;
	void Clear() { lines.clear(); }

private:
	friend void Log::Write(LogLevel, std::string_view);
	std::vector<LogLine> lines;
	LogCapture* outer = nullptr;
};

} // namespace Engine
