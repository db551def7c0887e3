#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteDatabase.h"
#include "engine/util/Log.h"

namespace Engine {

SqlitePrefsStore::SqlitePrefsStore(SqliteDatabase& database)
    : database(database),
      upsert(database.Handle(), "INSERT INTO prefs(key, kind, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5) "
                                "ON CONFLICT(key) DO UPDATE SET kind = ?2, i = ?3, f = ?4, s = ?5"),
      remove(database.Handle(), "DELETE FROM prefs WHERE key = ?1"),
      clear(database.Handle(), "DELETE FROM prefs") {
	LoadAll();
}

void SqlitePrefsStore::LoadAll() {
	SqliteStatement select(database.Handle(), "SELECT key, kind, i, f, s FROM prefs");
	while (select.Valid() && select.Next()) {
		auto kind = static_cast<PrefKind>(select.ColumnInt(1));
		// A row of an unknown kind (a newer game wrote it) is left alone rather than misread.
		if (kind != PrefKind::Int && kind != PrefKind::Float && kind != PrefKind::String) continue;
		PrefValue v{kind, static_cast<int32_t>(select.ColumnInt(2)),
		            static_cast<float>(select.ColumnDouble(3)), select.ColumnText(4)};
		Preload(select.ColumnText(0), std::move(v));
	}
}

void SqlitePrefsStore::Persist(const std::string& key, const PrefValue* value) {
	int rc;
	if (!value) {
		rc = remove.Bind(1, key).Run();
	} else {
		upsert.Bind(1, key).Bind(2, static_cast<int64_t>(value->kind));
		if (value->kind == PrefKind::Int)
			upsert.Bind(3, static_cast<int64_t>(value->i));
		else
			upsert.BindNull(3);
		if (value->kind == PrefKind::Float)
			upsert.Bind(4, static_cast<double>(value->f));
		else
			upsert.BindNull(4);
		if (value->kind == PrefKind::String)
			upsert.Bind(5, value->s);
		else
			upsert.BindNull(5);
		rc = upsert.Run();
	}
	if (rc != SQLITE_DONE) database.ReportWriteFailure(rc);
}

void SqlitePrefsStore::PersistClear() {
	int rc = clear.Run();
	if (rc != SQLITE_DONE) database.ReportWriteFailure(rc);
}

void SqlitePrefsStore::Checkpoint() {
	database.Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

} // namespace Engine
