#pragma once
// A prepared SQLite statement kept for the life of its store, so a write costs one bind and one
// step rather than a parse. Reset after every Run so it never holds a read lock.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
public:
	SqliteStatement() = default;
	SqliteStatement(sqlite3* db, const char* sql); // Valid() false when it does not compile
	~SqliteStatement();
	SqliteStatement(SqliteStatement&& other) noexcept;
	SqliteStatement& operator=(SqliteStatement&& other) noexcept;
	SqliteStatement(const SqliteStatement&) = delete;
	SqliteStatement& operator=(const SqliteStatement&) = delete;

	bool Valid() const { return stmt != nullptr; }

	// Binds by 1-based index; text is copied only when SQLite needs it past the step.
	SqliteStatement& Bind(int index, std::string_view text);
	SqliteStatement& Bind(int index, int64_t value);
	SqliteStatement& Bind(int index, double value);
	SqliteStatement& BindNull(int index);

	// Steps to completion of a write; returns the SQLite result code (SQLITE_DONE on success, and
	// SQLITE_MISUSE without stepping when the statement did not compile). Binds on such a statement
	// are ignored.
	int Run();
	// Row-by-row reading: Next() true while a row is ready (never for a statement that did not
	// compile); Reset() when done.
	bool Next();
	void Reset();
	int64_t ColumnInt(int column) const;
	double ColumnDouble(int column) const;
	std::string ColumnText(int column) const;
	bool ColumnIsNull(int column) const;
	int ColumnType(int column) const; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL

private:
	sqlite3_stmt* stmt = nullptr;
};

} // namespace Engine
