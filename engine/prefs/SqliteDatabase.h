#pragma once
// The game's one SQLite database (`wayside.db`), holding the preference and record tables. Opened
// in WAL mode with synchronous = NORMAL: each autocommit write appends to the log without a sync,
// so a set is cheap and still survives the game being killed.
//
// Opening never crashes the game. A file that is not a readable database (garbage bytes, a foreign
// file, corrupt pages) is moved aside as "<file>.corrupt-<n>" — kept for inspection, never deleted
// or overwritten — and a fresh database takes its place; anything else that stops the open (an
// unwritable directory) makes Open return null, and the caller keeps its state in memory. Either
// case logs one error line naming the file.

#include <memory>
#include <string>

struct sqlite3;

namespace Engine {

class SqliteDatabase {
public:
	static constexpr const char* FileName = "wayside.db";

	// Null when the file cannot be used at all (logged).
	static std::unique_ptr<SqliteDatabase> Open(const std::string& path);
	~SqliteDatabase();
	SqliteDatabase(const SqliteDatabase&) = delete;
	SqliteDatabase& operator=(const SqliteDatabase&) = delete;

	sqlite3* Handle() const { return db; }
	const std::string& Path() const { return path; }
	bool Exec(const char* sql); // false on failure (reported once, see below)

	// A write that fails after a good open (disk full, file removed): logged the first time only,
	// so a broken disk does not flood the log once per preference set.
	void ReportWriteFailure(int resultCode);

private:
	SqliteDatabase(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}

	sqlite3* db = nullptr;
	std::string path;
	bool writeFailureLogged = false;
};

} // namespace Engine
