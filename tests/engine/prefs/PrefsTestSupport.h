#pragma once
// Helpers of the preference tests: a runtime on a data folder, and a second connection to the
// game's file, as another program would open it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "tests/support/TestRuntime.h"

namespace Engine {

inline RuntimeOptions OnDir(const std::string& dir) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	o.dataDir = dir;
	return o;
}

// Runs `sql` on the file through a connection of its own, as another program would.
inline void ExecOn(const std::string& path, const std::string& sql) {
	sqlite3* db = nullptr;
	ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
	char* error = nullptr;
	EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
	sqlite3_free(error);
	sqlite3_close(db);
}

// One integer the query returns, or -1 without a row.
inline int64_t QueryOn(const std::string& path, const std::string& sql) {
	sqlite3* db = nullptr;
	sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
	sqlite3_stmt* stmt = nullptr;
	sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
	int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
	sqlite3_finalize(stmt);
	sqlite3_close(db);
	return value;
}

} // namespace Engine
