#pragma once
// The command line of the wayside executable.

#include <optional>
#include <string>
#include <vector>

struct AppOptions {
	bool headless = false;
	std::optional<int> frames;
	std::optional<float> seconds;
	float dt = 0.02f;
	std::optional<std::string> scene;  // name or build index
	std::string screenshot;
	std::string dataDir;
	std::optional<unsigned long long> seed;
	std::string culture;
	int width = 540, height = 1170;
	bool offline = false;
	bool failOnError = false;
	bool tools = false;
	bool help = false;
};

// Parses argv; on a bad option returns nullopt and writes the reason to `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();
