#pragma once
// The claim of one running game on its data folder: an exclusive flock() on "wayside.lock" beside
// the database, held while the game runs. Two games on one folder would each keep their own copy
// of the preferences and overwrite the other's writes; the second to start finds the lock taken
// and keeps out. The kernel drops the lock when the holder exits, however it ends (a kill
// included), so a stale lock file never blocks a later launch.

#include <string>

namespace Engine {

class DataDirLock {
public:
	static constexpr const char* FileName = "wayside.lock";

	enum class Status { Held, InUse, Failed };

	explicit DataDirLock(const std::string& dataDir); // tries once, never waits
	~DataDirLock();
	DataDirLock(const DataDirLock&) = delete;
	DataDirLock& operator=(const DataDirLock&) = delete;

	Status State() const { return status; }
	const std::string& Path() const { return path; }
	const std::string& Error() const { return error; } // why it failed; "" when held

private:
	int fd = -1;
	Status status = Status::Failed;
	std::string path;
	std::string error;
};

} // namespace Engine
