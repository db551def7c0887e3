#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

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

OpenResult TryOpen(const std::string& path) {
	OpenResult result{OpenStatus::Ok, nullptr, {}};
	int rc = sqlite3_open_v2(path.c_str(), &result.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
	if (rc == SQLITE_OK) sqlite3_extended_result_codes(result.db, 1);
	for (const char* sql : SetupSql) {
		if (rc != SQLITE_OK) break;
		rc = sqlite3_exec(result.db, sql, nullptr, nullptr, nullptr);
	}
	if (rc == SQLITE_OK) rc = QuickCheck(result.db, result.message);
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
	sqlite3_close(db);
}

bool SqliteDatabase::Exec(const char* sql) {
	int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
	if (rc != SQLITE_OK) ReportWriteFailure(rc);
	return rc == SQLITE_OK;
}

void SqliteDatabase::ReportWriteFailure(int resultCode) {
	if (writeFailureLogged) return;
	writeFailureLogged = true;
	Log::Error("Prefs: writing " + path + " failed (" + sqlite3_errstr(resultCode) +
	           "); later changes may not be kept");
}

} // namespace Engine
