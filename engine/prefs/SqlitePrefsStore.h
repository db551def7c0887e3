#pragma once
// Preferences in the `prefs` table of the game database. Every set is one autocommit upsert on a
// kept prepared statement; reads come from the in-memory copy loaded at open.

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteStatement.h"

namespace Engine {

class SqliteDatabase;

class SqlitePrefsStore : public PrefsStore {
public:
	explicit SqlitePrefsStore(SqliteDatabase& database); // the database outlives the store

protected:
	void Persist(const std::string& key, const PrefValue* value) override;
	void PersistClear() override;
	void Checkpoint() override;

private:
	void LoadAll();

	SqliteDatabase& database;
	SqliteStatement upsert;
	SqliteStatement remove;
	SqliteStatement clear;
};

} // namespace Engine
