/*
 * Each macro tests its condition once and, on failure, either passes the condition's text and the
 * place of use to a Detail function, or logs the message and leaves the calling function.
 */
#pragma once
// Two tiers of errors. ENGINE_ASSERT: a broken invariant in our own code, fatal in debug builds and
// tests, a log line in release. CHECK_OR_RETURN: a scene or data mistake, logged and recovered from.

#include <cstdlib>
#include <string>

#include "engine/util/Log.h"

namespace Engine::Detail {
// Must not return: the code after a failed debug assert is compiled on that promise.
[[noreturn]] void AssertFailed(const char* cond, const std::string& msg, const char* file, int line);
void AssertLogged(const char* cond, const std::string& msg, const char* file, int line);
} // namespace Engine::Detail

#ifdef NDEBUG
// With NDEBUG the condition is still evaluated, the message is built only on failure, and
// execution carries on past a failed check. The do/while makes the macro one statement, so it fits
// an unbraced if/else.
#define ENGINE_ASSERT(cond, msg)                                                                             \
	do {                                                                                                     \
		if (!(cond)) ::Engine::Detail::AssertLogged(#cond, (msg), __FILE__, __LINE__);                       \
	} while (0)
#else
#define ENGINE_ASSERT(cond, msg)                                                                             \
	do {                                                                                                     \
		if (!(cond)) ::Engine::Detail::AssertFailed(#cond, (msg), __FILE__, __LINE__);                       \
	} while (0)
#endif

// The return leaves the function that uses the macro, so it fits only where a plain `return;`
// compiles, such as a void function.
#define CHECK_OR_RETURN(cond, msg)                                                                           \
	do {                                                                                                     \
		if (!(cond)) {                                                                                       \
			::Engine::Log::Error(msg);                                                                       \
			return;                                                                                          \
		}                                                                                                    \
	} while (0)

// `value` is evaluated only on failure, after the message is logged. An argument with a comma
// outside parentheses, such as {0, 0}, would be split in two.
#define CHECK_OR_RETURN_VALUE(cond, value, msg)                                                              \
	do {                                                                                                     \
		if (!(cond)) {                                                                                       \
			::Engine::Log::Error(msg);                                                                       \
			return value;                                                                                    \
		}                                                                                                    \
	} while (0)
