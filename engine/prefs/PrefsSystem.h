#pragma once
// The current runtime's preference and record stores. With no data directory in the runtime's
// options (tests) both live in memory; otherwise both sit in `<dataDir>/wayside.db`, the directory
// made when missing. A directory that cannot be written falls back to memory with one error line,
// so the game still plays, only without keeping progress.
//
// One game per folder: the folder is claimed (DataDirLock) before the database opens. When another
// running game holds it, this one logs one error line and keeps everything in memory;
// DataDirInUse() tells the app, which refuses to start.
//
// Frames are atomic on disk: from the start of each frame to its end (after the save system has
// written what the frame changed, before anything is drawn) every write joins one transaction, and
// a pause or the quit commits at once. A kill at any moment therefore leaves the stores as the last
// frame the player saw left them. Writes outside a frame (tests, tools) commit as they happen.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/RecordStore.h"

namespace Engine {

class DataDirLock;
class SqliteDatabase;

class PrefsSystem : public RuntimeSystem {
public:
	PrefsSystem(); // reads Runtime::Current().Options().dataDir
	~PrefsSystem() override;

	PrefsStore& Store() { return *store; }
	RecordStore& Records() { return *records; }
	bool IsPersistent() const { return database != nullptr; }
	std::string DatabasePath() const; // "" when in memory
	bool DataDirInUse() const { return inUse; }

	void FrameStart() override;
	void FrameEnd() override;
	void ApplicationPause(bool paused) override;
	void Shutdown() override;

private:
	void OpenDatabase(const std::string& dataDir);

	// Declared first: the lock outlives the database, and the database the stores, which keep
	// statements on it.
	std::unique_ptr<DataDirLock> lock;
	std::unique_ptr<SqliteDatabase> database;
	std::unique_ptr<PrefsStore> store;
	std::unique_ptr<RecordStore> records;
	bool inUse = false;
};

} // namespace Engine
