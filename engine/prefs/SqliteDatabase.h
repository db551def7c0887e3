#pragma once
// The game's one SQLite database (`wayside.db`), holding the preference and record tables. Opened
// in WAL mode with synchronous = NORMAL: each autocommit write appends to the log without a sync,
// so a set is cheap and still survives the game being killed.
//
// Opening never crashes the game. A file that is not a readable database (garbage bytes, a foreign
// file, corrupt pages) is moved aside as "<file>.corrupt-<n>" — kept for inspection, never deleted
// or overwritten — and a fresh database takes its place; anything else that stops the open (an
// unwritable directory) makes Open return null, and the caller keeps its state in memory. Either
// case logs one error line naming the file. A valid SQLite file whose `prefs` or `records` is not the
// game's table (other columns, no key, a view) counts as unreadable too: set aside, fresh start.
//
// Held commits. Between HoldCommits and CommitHeld every write of both stores joins one transaction,
// opened by the first write (BeforeWrite) and committed at once. The game holds commits for the
// length of a frame, so a kill leaves the file as some frame ended and never halfway through one:
// the money a note took from the wallet and the area it paid land together or not at all. Writes
// made while nothing is held commit one by one, as they happen.

#include <memory>
#include <string>

struct sqlite3;

namespace Engine {

class SqliteDatabase {
public:
	static constexpr const char* FileName = "wayside.db";
	static constexpr int BusyTimeoutMs = 2000; // how long a write waits for another reader's lock

	// Null when the file cannot be used at all (logged).
	static std::unique_ptr<SqliteDatabase> Open(const std::string& path);
	~SqliteDatabase();
	SqliteDatabase(const SqliteDatabase&) = delete;
	SqliteDatabase& operator=(const SqliteDatabase&) = delete;

	sqlite3* Handle() const { return db; }
	const std::string& Path() const { return path; }
	bool Exec(const char* sql); // false on failure (reported once, see below)

	void HoldCommits();
	void CommitHeld();  // commits what is held (if anything) and stops holding
	void BeforeWrite(); // called by the stores before each write
	// Checkpoints the log now, or right after the held commit when commits are held (SQLite cannot
	// checkpoint inside the connection's own open transaction).
	void Checkpoint();
	bool Holding() const { return holding; }

	// A write that fails after a good open (disk full, file removed): logged the first time only,
	// so a broken disk does not flood the log once per preference set.
	void ReportWriteFailure(int resultCode);

private:
	SqliteDatabase(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}

	sqlite3* db = nullptr;
	std::string path;
	bool writeFailureLogged = false;
	bool holding = false;
	bool inTransaction = false; // a held transaction is open
	bool checkpointDue = false; // asked for while commits were held
};

} // namespace Engine
