#pragma once
// The command line of the wayside executable.

#include <optional>
#include <string>
#include <vector>

struct AppOptions {
	bool headless = false;
	std::optional<int> frames;
	std::optional<double> seconds;    // >= 0; with dt, at most the int range of frames
	std::string secondsText;          // as typed, for the error line
	float dt = 0.02f;                 // (0, 1]
	std::optional<std::string> scene; // name or build index
	std::string screenshot;
	std::string dataDir;
	std::optional<unsigned long long> seed;
	std::string culture;
	int width = 540, height = 1170; // 1 to 8192 each
	bool sizeGiven = false;         // --size was passed: the window keeps it even past the display
	bool offline = false;
	bool failOnError = false;
	bool tools = false;
	bool help = false;
};

// Parses argv; on a bad option returns nullopt and writes the reason to `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

// The fixed frames a run of `seconds` at `dt` takes (rounded to the nearest); nullopt when that is
// more than an int holds.
std::optional<int> SecondsToFrames(double seconds, float dt);
