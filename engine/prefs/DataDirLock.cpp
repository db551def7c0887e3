#include "engine/prefs/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

DataDirLock::DataDirLock(const std::string& dataDir)
    : path((std::filesystem::path(dataDir) / FileName).string()) {
	// Close-on-exec, so a program the game starts never keeps the folder claimed after it quits.
	fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	if (fd < 0) {
		error = std::strerror(errno);
		return;
	}
	if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
		status = Status::Held;
		return;
	}
	status = errno == EWOULDBLOCK ? Status::InUse : Status::Failed;
	error = std::strerror(errno);
	close(fd);
	fd = -1;
}

DataDirLock::~DataDirLock() {
	if (fd >= 0) close(fd); // releases the lock; the file stays for the next launch
}

} // namespace Engine
