/*
 * Chooses the backend once, at construction: both stores share one SQLite database if it opens, or
 * both live in memory. After that the runtime's callbacks only decide when held writes are
 * committed. Without a database they do nothing.
 */
#include "engine/prefs/PrefsSystem.h"

#include <filesystem>
#include <system_error>

#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/MemoryRecordStore.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/SqliteRecordStore.h"
#include "engine/util/Log.h"

namespace Engine {

PrefsSystem::PrefsSystem() {
	// Last in every phase: the frame's commit comes after the save system's writes.
	order = 1000;
	const std::string& dataDir = Runtime::Current().Options().dataDir;
	if (!dataDir.empty()) OpenDatabase(dataDir);
	if (database) {
		store = std::make_unique<SqlitePrefsStore>(*database);
		records = std::make_unique<SqliteRecordStore>(*database);
	} else {
		store = std::make_unique<MemoryPrefsStore>();
		records = std::make_unique<MemoryRecordStore>();
	}
}

// Closing the database commits anything still held, so the lock goes last: no other game can claim
// the folder before that write is done.
PrefsSystem::~PrefsSystem() {
	records.reset();
	store.reset();
	database.reset();
	lock.reset();
}

void PrefsSystem::OpenDatabase(const std::string& dataDir) {
	std::error_code ec;
	std::filesystem::create_directories(dataDir, ec);
	if (ec) {
		Log::Error("Prefs: cannot create data directory " + dataDir + " (" + ec.message() +
		           "); preferences stay in memory this run");
		return;
	}
	lock = std::make_unique<DataDirLock>(dataDir);
	// Only InUse stops here; with Failed the database is still opened, without a claim on the
	// folder.
	if (lock->State() == DataDirLock::Status::InUse) {
		inUse = true;
		Log::Error("Prefs: another Wayside is running on " + dataDir + " (" + lock->Path() +
		           " is locked); preferences stay in memory this run");
		return;
	}
	database = SqliteDatabase::Open((std::filesystem::path(dataDir) / SqliteDatabase::FileName).string());
}

void PrefsSystem::FrameStart() {
	if (database) database->HoldCommits();
}

void PrefsSystem::FrameEnd() {
	if (database) database->CommitHeld();
}

// A paused game may be closed without another frame: what it has is committed now.
void PrefsSystem::ApplicationPause(bool) {
	if (!database) return;
	// Read first, because CommitHeld ends the holding. A pause in mid-frame commits the writes so
	// far and holds the rest for FrameEnd; outside a frame, writes go on committing one by one.
	const bool wasHolding = database->Holding();
	database->CommitHeld();
	if (wasHolding) database->HoldCommits();
}

void PrefsSystem::Shutdown() {
	if (database) database->CommitHeld();
}

std::string PrefsSystem::DatabasePath() const {
	return database ? database->Path() : std::string();
}

} // namespace Engine
