/*
 * Reports a failed assertion with its place, message and condition text, either to stderr before
 * aborting or to the log, after which the caller carries on.
 */
#include "engine/util/Assert.h"

#include <cstdio>

namespace Engine::Detail {

void AssertFailed(const char* cond, const std::string& msg, const char* file, int line) {
	std::fprintf(stderr, "[assert] %s:%d: %s (%s)\n", file, line, msg.c_str(), cond);
	std::abort();
}

void AssertLogged(const char* cond, const std::string& msg, const char* file, int line) {
	Log::Error(std::string("assertion failed at ") + file + ":" + std::to_string(line) + ": " + msg + " (" +
	           cond + ")");
}

} // namespace Engine::Detail
