#pragma once
// The current runtime's preference and record stores. With no data directory in the runtime's
// options (tests) both live in memory; otherwise both sit in `<dataDir>/wayside.db`, the directory
// made when missing. A directory that cannot be written falls back to memory with one error line,
// so the game still plays, only without keeping progress.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/RecordStore.h"

namespace Engine {

class SqliteDatabase;

class PrefsSystem : public RuntimeSystem {
public:
	PrefsSystem(); // reads Runtime::Current().Options().dataDir
	~PrefsSystem() override;

	PrefsStore& Store() { return *store; }
	RecordStore& Records() { return *records; }
	bool IsPersistent() const { return database != nullptr; }
	std::string DatabasePath() const; // "" when in memory

private:
	void OpenDatabase(const std::string& dataDir);

	// Declared first so the stores, which keep statements on it, go before it.
	std::unique_ptr<SqliteDatabase> database;
	std::unique_ptr<PrefsStore> store;
	std::unique_ptr<RecordStore> records;
};

} // namespace Engine
