#pragma once
// A fresh directory under /tmp for one test, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {

class TempDir {
public:
	TempDir() {
		char pattern[] = "/tmp/wayside-test-XXXXXX";
		const char* made = mkdtemp(pattern);
		path = made ? made : "";
	}
	~TempDir() {
		std::error_code ec;
		if (!path.empty()) std::filesystem::remove_all(path, ec);
	}
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& Path() const { return path; }
	std::string File(const std::string& name) const { return path + "/" + name; }

private:
	std::string path;
};

} // namespace Engine
