/*
 * Gives the running test its own directory in the system temp folder: the constructor empties and
 * creates it, the destructor deletes it with its contents, and Options points a runtime's dataDir
 * at it.
 */
#pragma once
// A fresh data directory for one test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace Engine {

class TempDataDir {
public:
	TempDataDir() {
		// Null when no test is running, so create this inside a test or fixture, not as a global.
		const auto* info = testing::UnitTest::GetInstance()->current_test_info();
		std::string name = std::string(info->test_suite_name()) + "." + info->name();
		// Parameterized names hold slashes, as in Speeds/DriveTest, which would otherwise nest
		// directories.
		for (char& c : name)
			if (c == '/') c = '_';
		path = std::filesystem::temp_directory_path() / ("wayside-" + std::to_string(getpid()) + "-" + name);
		std::filesystem::remove_all(path);
		std::filesystem::create_directories(path);
	}
	~TempDataDir() { std::filesystem::remove_all(path); }

	RuntimeOptions Options() const {
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.dataDir = path.string();
		return o;
	}
	void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
	std::string Read(const std::string& file) const {
		std::ifstream in(path / file);
		std::stringstream s;
		s << in.rdbuf();
		return s.str();
	}
	bool Exists(const std::string& file) const { return std::filesystem::exists(path / file); }

	std::filesystem::path path;
};

} // namespace Engine
