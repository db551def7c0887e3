#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/util/Log.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Pragmas first: on a foreign file the journal-mode switch is what reports "not a database".
// quick_check then catches damaged pages that a header check alone would let through.
constexpr const char* SetupSql[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, i INTEGER, f REAL, s TEXT)",
    "CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, text TEXT)",
};

enum class OpenStatus { Ok, NotADatabase, Failed };

struct OpenResult {
	OpenStatus status;
	sqlite3* db = nullptr;
	std::string message;
};

bool IsDamage(int rc) {
	int primary = rc & 0xff;
	return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int QuickCheck(sqlite3* db, std::string& message) {
	sqlite3_stmt* stmt = nullptr;
	int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
	if (rc == SQLITE_OK) {
		rc = sqlite3_step(stmt);
		if (rc == SQLITE_ROW) {
			const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
			std::string verdict = text ? text : "";
			rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
			if (rc != SQLITE_OK) message = verdict;
		}
	}
	if (rc != SQLITE_OK && message.empty()) message = sqlite3_errmsg(db);
	sqlite3_finalize(stmt);
	return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The tables the stores read and write, each with its columns in order and the key first.
struct TableShape {
	const char* name;
	std::vector<std::string> columns;
};

const TableShape Shapes[] = {
    {"prefs", {"key", "kind", "i", "f", "s"}},
    {"records", {"key", "text"}},
};

std::string Joined(const std::vector<std::string>& names) {
	std::string out;
	for (const std::string& n : names)
		out += (out.empty() ? "" : ", ") + n;
	return "(" + out + ")";
}

// Why `shape` is not what the file holds under its name; "" when it is. A table made by another
// program under one of our names (other columns, no key constraint, a view) would fail every
// statement the stores prepare, so such a file counts as damaged rather than half-used.
std::string ShapeMismatch(sqlite3* db, const TableShape& shape) {
	sqlite3_stmt* stmt = nullptr;
	std::string sql = "SELECT type FROM sqlite_master WHERE name = '" + std::string(shape.name) + "'";
	sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
	std::string type;
	if (sqlite3_step(stmt) == SQLITE_ROW) type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
	sqlite3_finalize(stmt);
	if (type != "table") return std::string(shape.name) + " is a " + (type.empty() ? "missing table" : type);

	std::vector<std::string> columns;
	bool keyIsPrimary = false;
	sql = "PRAGMA table_info(" + std::string(shape.name) + ")";
	sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
	while (sqlite3_step(stmt) == SQLITE_ROW) {
		columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
		if (columns.size() == 1) keyIsPrimary = sqlite3_column_int(stmt, 5) == 1;
	}
	sqlite3_finalize(stmt);
	if (columns != shape.columns)
		return "table " + std::string(shape.name) + " has the columns " + Joined(columns) + ", not " +
		       Joined(shape.columns);
	if (!keyIsPrimary || columns.empty()) return "table " + std::string(shape.name) + " has no primary key";
	return "";
}

int CheckShapes(sqlite3* db, std::string& message) {
	for (const TableShape& shape : Shapes) {
		message = ShapeMismatch(db, shape);
		if (!message.empty()) return SQLITE_CORRUPT;
	}
	return SQLITE_OK;
}

OpenResult TryOpen(const std::string& path) {
	OpenResult result{OpenStatus::Ok, nullptr, {}};
	int rc = sqlite3_open_v2(path.c_str(), &result.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
	if (rc == SQLITE_OK) {
		sqlite3_extended_result_codes(result.db, 1);
		// Another reader of the file (a tool, a backup) holds a lock only briefly: wait it out
		// rather than drop the write with "database is locked".
		sqlite3_busy_timeout(result.db, SqliteDatabase::BusyTimeoutMs);
	}
	for (const char* sql : SetupSql) {
		if (rc != SQLITE_OK) break;
		rc = sqlite3_exec(result.db, sql, nullptr, nullptr, nullptr);
	}
	if (rc == SQLITE_OK) rc = QuickCheck(result.db, result.message);
	if (rc == SQLITE_OK) rc = CheckShapes(result.db, result.message);
	if (rc == SQLITE_OK) return result;
	if (result.message.empty()) result.message = result.db ? sqlite3_errmsg(result.db) : sqlite3_errstr(rc);
	result.status = IsDamage(rc) ? OpenStatus::NotADatabase : OpenStatus::Failed;
	sqlite3_close(result.db);
	result.db = nullptr;
	return result;
}

// The first free "<path>.corrupt-<n>", so an older bad file is never overwritten.
std::string AsidePath(const std::string& path) {
	std::error_code ec;
	for (int n = 1;; ++n) {
		std::string candidate = path + ".corrupt-" + std::to_string(n);
		if (!fs::exists(candidate, ec)) return candidate;
	}
}

// Moves the file and its WAL companions aside together: a log replayed onto a fresh file would
// corrupt it again.
bool MoveAside(const std::string& path, const std::string& aside) {
	std::error_code ec;
	fs::rename(path, aside, ec);
	if (ec) return false;
	for (const char* suffix : {"-wal", "-shm"}) {
		std::error_code ignored;
		if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
	}
	return true;
}

} // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path) {
	OpenResult first = TryOpen(path);
	if (first.status == OpenStatus::Ok)
		return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(first.db, path));
	if (first.status == OpenStatus::NotADatabase) {
		std::string aside = AsidePath(path);
		if (MoveAside(path, aside)) {
			OpenResult fresh = TryOpen(path);
			if (fresh.status == OpenStatus::Ok) {
				Log::Error("Prefs: " + path + " is not a readable database (" + first.message +
				           "); moved it to " + aside + " and started with default preferences");
				return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(fresh.db, path));
			}
			first.message = fresh.message;
		} else {
			first.message += "; could not move it aside";
		}
	}
	Log::Error("Prefs: cannot open " + path + " (" + first.message +
	           "); preferences stay in memory this run");
	return nullptr;
}

SqliteDatabase::~SqliteDatabase() {
	CommitHeld();
	sqlite3_close(db);
}

bool SqliteDatabase::Exec(const char* sql) {
	int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
	if (rc != SQLITE_OK) ReportWriteFailure(rc);
	return rc == SQLITE_OK;
}

void SqliteDatabase::HoldCommits() {
	holding = true;
}

void SqliteDatabase::CommitHeld() {
	holding = false;
	if (inTransaction) {
		inTransaction = false;
		if (!Exec("COMMIT")) Exec("ROLLBACK");
	}
	if (checkpointDue) Checkpoint();
}

void SqliteDatabase::Checkpoint() {
	checkpointDue = inTransaction;
	if (!checkpointDue) Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

void SqliteDatabase::BeforeWrite() {
	if (!holding || inTransaction) return;
	// IMMEDIATE takes the write lock now, so the frame's writes cannot fail halfway on a lock.
	inTransaction = Exec("BEGIN IMMEDIATE");
}

void SqliteDatabase::ReportWriteFailure(int resultCode) {
	if (writeFailureLogged) return;
	writeFailureLogged = true;
	Log::Error("Prefs: writing " + path + " failed (" + sqlite3_errstr(resultCode) +
	           "); later changes may not be kept");
}

} // namespace Engine
