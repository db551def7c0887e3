#pragma once
// Helpers the service stand-ins share: a timestamp on the runtime's unscaled clock and an append
// of one JSON line to a file in the data directory, so a session's service traffic can be read
// back after a headless day.

#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine::ServiceLog {

// Unscaled seconds since the runtime started, rounded to the millisecond (frame sums of 0.02 s
// would otherwise print as 0.060000000000000005).
double Stamp();
// A float as the short decimal it was written as (0.1f prints 0.1, not 0.10000000149011612).
double ShortFloat(float value);
// Appends `line` and a newline to <dataDir>/<fileName>; does nothing without a data directory. A
// file that cannot be opened logs a warning: services never stop the game.
void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line);

} // namespace Engine::ServiceLog
