/*
 * Helpers that turn times and floats into tidy JSON numbers and append records to a file in the
 * data directory.
 */
#include "engine/services/ServiceLog.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine::ServiceLog {

double Stamp() {
	return std::round(Runtime::Current().UnscaledTime() * 1000.0) / 1000.0;
}

double ShortFloat(float value) {
	// JSON has no inf or nan, so both become 0.
	if (!std::isfinite(value)) return 0.0;
	char text[32];
	// to_chars writes the shortest text that reads back as the same float; one char stays free for
	// the terminator strtod needs.
	auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
	if (ec != std::errc()) return value;
	*end = '\0';
	return std::strtod(text, nullptr);
}

void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line) {
	const std::string& dir = Runtime::Current().Options().dataDir;
	if (dir.empty()) return;
	const std::filesystem::path path = std::filesystem::path(dir) / fileName;
	std::ofstream out(path, std::ios::app);
	if (!out) {
		Log::Warning("Services: could not write " + path.string());
		return;
	}
	out << line.dump() << '\n';
}

} // namespace Engine::ServiceLog
