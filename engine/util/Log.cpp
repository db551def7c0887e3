/*
 * Sends every log line through Write, which counts errors, tells the watcher, then either stores
 * the line in the innermost LogCapture or filters it by level and prints it. The counter, level,
 * watcher, file and capture pointer are process-wide state. Live captures form a stack linked
 * through their outer pointers.
 */
#include "engine/util/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace Engine {

namespace {
LogCapture* innermostCapture = nullptr;
int errorCount = 0;
LogLevel minimumLevel = LogLevel::Info;
std::unique_ptr<std::ofstream> logFile;
Log::Watcher watcher = nullptr;

const char* Prefix(LogLevel level) {
	switch (level) {
	case LogLevel::Debug:
		return "debug";
	case LogLevel::Info:
		return "info";
	case LogLevel::Warning:
		return "warning";
	case LogLevel::Error:
		return "error";
	}
	return "";
}
} // namespace

namespace Log {
void Debug(std::string_view text) {
	Write(LogLevel::Debug, text);
}
void Info(std::string_view text) {
	Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
	Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
	Write(LogLevel::Error, text);
}

void Write(LogLevel level, std::string_view text) {
	if (level == LogLevel::Error) ++errorCount;
	if (watcher) watcher(level, text);
	if (innermostCapture) {
		// The text is copied because the view may not outlive the call. Captured lines skip the
		// level filter, so Debug lines are kept too.
		innermostCapture->lines.push_back({level, std::string(text)});
		return;
	}
	if (level < minimumLevel) return;
	// The explicit length is needed because a string_view need not end in a null character.
	std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
	if (logFile && *logFile) {
		*logFile << '[' << Prefix(level) << "] " << text << '\n';
		logFile->flush();
	}
}

int ErrorCount() {
	return errorCount;
}
void SetMinimumLevel(LogLevel level) {
	minimumLevel = level;
}
void SetWatcher(Watcher w) {
	watcher = w;
}

void SetFile(const std::string& path) {
	if (path.empty()) {
		logFile.reset();
		return;
	}
	// If opening fails, the stream tests false and Write skips the file.
	logFile = std::make_unique<std::ofstream>(path, std::ios::app);
}
} // namespace Log

LogCapture::LogCapture() : outer(innermostCapture) {
	innermostCapture = this;
}

LogCapture::~LogCapture() {
	// Captures must end in reverse order of creation, as nested locals do, or this pointer would
	// name the wrong one.
	innermostCapture = outer;
}

bool LogCapture::Contains(std::string_view fragment) const {
	return CountContaining(fragment) > 0;
}

int LogCapture::Count(LogLevel level) const {
	int n = 0;
	for (const auto& line : lines)
		n += line.level == level;
	return n;
}

int LogCapture::CountContaining(std::string_view fragment) const {
	int n = 0;
	for (const auto& line : lines)
		n += line.text.find(fragment) != std::string::npos;
	return n;
}

} // namespace Engine
