#pragma once
// Save records in the `records` table of the game database, a batch per transaction.

#include "engine/prefs/RecordStore.h"
#include "engine/prefs/SqliteStatement.h"

namespace Engine {

class SqliteDatabase;

class SqliteRecordStore : public RecordStore {
public:
	explicit SqliteRecordStore(SqliteDatabase& database); // the database outlives the store

protected:
	void Persist(const Batch& batch) override;
	void PersistDelete(const std::string& key) override;
	void PersistClear() override;

private:
	SqliteDatabase& database;
	SqliteStatement upsert;
	SqliteStatement remove;
	SqliteStatement clear;
};

} // namespace Engine
