/*
 * Owns one sqlite3_stmt and wraps its two uses. For a write, chained Bind calls fill the
 * parameters and Run steps once, then resets and unbinds. For a read, Next steps to each row and
 * the Column methods read from it until the following step. Moving hands the pointer over and
 * leaves null behind, so a statement is finalized once.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace Engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
	if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
		sqlite3_finalize(stmt);
		stmt = nullptr;
	}
}

SqliteStatement::~SqliteStatement() {
	sqlite3_finalize(stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt(std::exchange(other.stmt, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
	if (this != &other) {
		sqlite3_finalize(stmt);
		stmt = std::exchange(other.stmt, nullptr);
	}
	return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
	// SQLITE_STATIC: Run() steps and resets before the caller's string can go away.
	sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
	return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
	sqlite3_bind_int64(stmt, index, value);
	return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
	sqlite3_bind_double(stmt, index, value);
	return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
	sqlite3_bind_null(stmt, index);
	return *this;
}

int SqliteStatement::Run() {
	// A statement that did not compile is never stepped: SQLite would read through a null.
	if (!stmt) return SQLITE_MISUSE;
	int rc = sqlite3_step(stmt);
	// The step's result is kept in rc beforehand, so neither cleanup call can replace it.
	sqlite3_reset(stmt);
	// Text is bound by pointer, so bindings are dropped here, before the caller's string can die.
	sqlite3_clear_bindings(stmt);
	return rc;
}

bool SqliteStatement::Next() {
	// False covers both the end of the rows and a failed step; the caller cannot tell them apart.
	return stmt && sqlite3_step(stmt) == SQLITE_ROW;
}

void SqliteStatement::Reset() {
	sqlite3_reset(stmt);
}

int64_t SqliteStatement::ColumnInt(int column) const {
	return sqlite3_column_int64(stmt, column);
}

double SqliteStatement::ColumnDouble(int column) const {
	return sqlite3_column_double(stmt, column);
}

std::string SqliteStatement::ColumnText(int column) const {
	// The text is fetched before its byte count because this call may convert the value, and the
	// count must describe the converted form. A NULL column gives an empty string.
	const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
	return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

int SqliteStatement::ColumnType(int column) const {
	// Ask for the type before reading the value: after a conversion SQLite no longer defines the
	// answer.
	return sqlite3_column_type(stmt, column);
}

bool SqliteStatement::ColumnIsNull(int column) const {
	return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

} // namespace Engine
