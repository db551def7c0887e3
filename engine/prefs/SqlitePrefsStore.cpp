#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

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

namespace {

// The value of one row, or why it cannot be read. SQLite keeps whatever was put in a column, so a
// row written by hand or by another program may hold text where a number belongs, or a number
// past what the kind can carry; such a row must not be read as some nearby value.
struct RowRead {
	std::optional<PrefValue> value;
	std::string why;
};

RowRead ReadRow(const SqliteStatement& row) {
	if (row.ColumnType(1) != SQLITE_INTEGER) return {std::nullopt, "its kind is not a number"};
	const int64_t kind = row.ColumnInt(1);
	PrefValue v;
	switch (kind) {
	case static_cast<int64_t>(PrefKind::Int): {
		// Types first: reading a column as a number may convert it.
		if (row.ColumnType(2) != SQLITE_INTEGER) return {std::nullopt, "an int that is not a whole number"};
		const int64_t i = row.ColumnInt(2);
		if (i < INT32_MIN || i > INT32_MAX)
			return {std::nullopt, "an int out of range: " + std::to_string(i)};
		v.kind = PrefKind::Int;
		v.i = static_cast<int32_t>(i);
		return {v, ""};
	}
	case static_cast<int64_t>(PrefKind::Float): {
		const int type = row.ColumnType(3);
		if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
			return {std::nullopt, "a float that is not a number"};
		const double f = row.ColumnDouble(3);
		if (!std::isfinite(f) || std::fabs(f) > FLT_MAX) return {std::nullopt, "a float out of range"};
		v.kind = PrefKind::Float;
		v.f = static_cast<float>(f);
		return {v, ""};
	}
	case static_cast<int64_t>(PrefKind::String):
		if (row.ColumnType(4) != SQLITE_TEXT) return {std::nullopt, "a text that is not text"};
		v.kind = PrefKind::String;
		v.s = row.ColumnText(4);
		return {v, ""};
	default:
		return {std::nullopt, "an unknown kind " + std::to_string(kind)};
	}
}

} // namespace

void SqlitePrefsStore::LoadAll() {
	SqliteStatement select(database.Handle(), "SELECT key, kind, i, f, s FROM prefs");
	while (select.Next()) {
		RowRead read = ReadRow(select);
		if (read.value)
			Preload(select.ColumnText(0), std::move(*read.value));
		else
			PreloadUnreadable(select.ColumnText(0), read.why);
	}
}

void SqlitePrefsStore::Persist(const std::string& key, const PrefValue* value) {
	database.BeforeWrite();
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
	database.BeforeWrite();
	int rc = clear.Run();
	if (rc != SQLITE_DONE) database.ReportWriteFailure(rc);
}

void SqlitePrefsStore::Checkpoint() {
	database.Checkpoint();
}

} // namespace Engine
