/*
 * Loads the records table through Preload when constructed, then writes changes back with three
 * prepared statements kept for the store's life. Each write calls BeforeWrite first and passes a
 * result other than SQLITE_DONE to ReportWriteFailure. A batch runs inside a savepoint, while a
 * delete or clear is a single statement.
 */
#include "engine/prefs/SqliteRecordStore.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteDatabase.h"

namespace Engine {

SqliteRecordStore::SqliteRecordStore(SqliteDatabase& database)
    : database(database), upsert(database.Handle(), "INSERT INTO records(key, text) VALUES(?1, ?2) "
                                                    "ON CONFLICT(key) DO UPDATE SET text = ?2"),
      remove(database.Handle(), "DELETE FROM records WHERE key = ?1"),
      clear(database.Handle(), "DELETE FROM records") {
	SqliteStatement select(database.Handle(), "SELECT key, text FROM records");
	while (select.Valid() && select.Next())
		Preload(select.ColumnText(0), select.ColumnText(1));
}

// A savepoint rather than BEGIN, so a batch nests inside a held frame transaction and still lands
// whole or not at all.
void SqliteRecordStore::Persist(const Batch& batch) {
	database.BeforeWrite();
	if (!database.Exec("SAVEPOINT batch")) return;
	for (const auto& [key, text] : batch) {
		int rc = upsert.Bind(1, key).Bind(2, text).Run();
		if (rc != SQLITE_DONE) {
			database.ReportWriteFailure(rc);
			// ROLLBACK TO undoes the batch's earlier upserts but leaves the savepoint open, so the
			// RELEASE below must run on both paths. If row 3 of 5 fails, rows 1 and 2 are undone
			// and rows 4 and 5 are not tried.
			database.Exec("ROLLBACK TO batch");
			break;
		}
	}
	database.Exec("RELEASE batch");
}

void SqliteRecordStore::PersistDelete(const std::string& key) {
	database.BeforeWrite();
	int rc = remove.Bind(1, key).Run();
	if (rc != SQLITE_DONE) database.ReportWriteFailure(rc);
}

void SqliteRecordStore::PersistClear() {
	database.BeforeWrite();
	int rc = clear.Run();
	if (rc != SQLITE_DONE) database.ReportWriteFailure(rc);
}

} // namespace Engine
