// A preference write through the game's facade against a bare prepared-statement write on the same
// schema and pragmas (WAL, synchronous = NORMAL), in the same run. Goal: the preference write
// costs at most twice the bare one.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"

namespace {

using namespace Engine;

// Each benchmark holds its own instance, so rows written by one run are not found by the next.
class BenchDir {
public:
	BenchDir() {
		// mkdtemp overwrites the X characters in place, so this has to be a writable array; path
		// then takes its own copy before the array goes out of scope.
		char pattern[] = "/tmp/wayside-bench-XXXXXX";
		path = mkdtemp(pattern) ? pattern : "/tmp";
	}
	~BenchDir() {
		// With an error_code remove_all reports a failed delete instead of throwing, which in a
		// destructor would end the program.
		std::error_code ec;
		std::filesystem::remove_all(path, ec);
	}
	std::string path;
};

RuntimeOptions OnDir(const std::string& dir) {
	RuntimeOptions o;
	o.dataDir = dir;
	return o;
}

void PrefsSetInt(benchmark::State& state) {
	BenchDir dir;
	// Declared after dir and so destroyed before it: the folder is deleted only once the runtime
	// is gone. Swapping the two lines would reverse that.
	Runtime rt(OnDir(dir.path));
	int32_t i = 0;
	for (auto _ : state)
		Prefs::SetInt("Money", ++i);
}
BENCHMARK(PrefsSetInt);

void PrefsSetString(benchmark::State& state) {
	BenchDir dir;
	Runtime rt(OnDir(dir.path));
	std::string value = "skin_cowboy";
	for (auto _ : state)
		Prefs::SetString("SelectedSkin", value);
}
BENCHMARK(PrefsSetString);

void PrefsGetInt(benchmark::State& state) {
	BenchDir dir;
	Runtime rt(OnDir(dir.path));
	// Written once before timing starts, so the loop measures reads of a key that has a value.
	Prefs::SetInt("Money", 120);
	for (auto _ : state)
		benchmark::DoNotOptimize(Prefs::GetInt("Money"));
}
BENCHMARK(PrefsGetInt);

void BareSqliteWrite(benchmark::State& state) {
	BenchDir dir;
	sqlite3* db = nullptr;
	sqlite3_open((dir.path + "/bare.db").c_str(), &db);
	sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
	sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
	sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, i INTEGER, f REAL, s TEXT)",
	             nullptr, nullptr, nullptr);
	sqlite3_stmt* stmt = nullptr;
	// The first step inserts the row and every later one takes the conflict branch and updates it.
	// Numbered parameters serve both branches, so each value is bound once; ?4 and ?5 are left
	// unbound, which SQLite stores as NULL.
	sqlite3_prepare_v2(db,
	                   "INSERT INTO prefs(key, kind, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5) "
	                   "ON CONFLICT(key) DO UPDATE SET kind = ?2, i = ?3, f = ?4, s = ?5",
	                   -1, &stmt, nullptr);
	int64_t i = 0;
	for (auto _ : state) {
		// SQLITE_STATIC tells SQLite not to copy the text, which is fine for a literal; 5 is its
		// length in bytes.
		sqlite3_bind_text(stmt, 1, "Money", 5, SQLITE_STATIC);
		sqlite3_bind_int64(stmt, 2, 1);
		sqlite3_bind_int64(stmt, 3, ++i);
		if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("bare write failed");
		// A stepped statement must be reset before it can be bound again.
		sqlite3_reset(stmt);
	}
	// Finalized first, because sqlite3_close refuses to close a connection that still has
	// statements.
	sqlite3_finalize(stmt);
	sqlite3_close(db);
}
BENCHMARK(BareSqliteWrite);

} // namespace

BENCHMARK_MAIN();
