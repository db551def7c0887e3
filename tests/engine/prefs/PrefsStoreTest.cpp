/*
 * Checks preferences on the SQLite and in-memory backends: typed reads, durability, recovery from
 * unreadable files and the choice of data directory. Most tests start a TestRuntime, call the
 * static Prefs functions, and then inspect the store's counters and the runtime's log. Durability
 * is shown by ending one runtime's scope and starting another on the same directory, so the first
 * must be gone before the second opens the database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any existing content. The temporary stream closes at the end of the statement, so the
// bytes are written out before a runtime opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
	std::ofstream(path, std::ios::binary) << bytes;
}

// --- kinds and defaults, on both backends ---------------------------------------------------

enum class Stored { Nothing, Int, Float, String };

struct KindCase {
	const char* name;
	Stored stored;
	int32_t intRead; // reads with defaults -1, -1.5f, "def"
	float floatRead;
	const char* stringRead;
};

// The fractions used here are exact in binary, which lets the test compare floats with plain
// equality.
const KindCase KindCases[] = {
    // name              stored          GetInt  GetFloat GetString
    {"Missing", Stored::Nothing, -1, -1.5f, "def"},
    {"Int", Stored::Int, 42, -1.5f, "def"},
    {"Float", Stored::Float, -1, 2.25f, "def"},
    {"String", Stored::String, -1, -1.5f, "motel"},
};

// The bool picks the backend: true for SQLite on disk, false for memory.
class PrefsKindTest : public testing::TestWithParam<std::tuple<KindCase, bool>> {};

TEST_P(PrefsKindTest, AKeyReadsOnlyAsTheKindItWasStoredWith) {
	const auto& [c, onDisk] = GetParam();
	TempDir dir;
	TestRuntime rt(OnDir(onDisk ? dir.Path() : ""));
	// Stops the case if the runtime ended up on the other backend; otherwise a fallback to memory
	// could pass as a SQLite run.
	ASSERT_EQ(rt.Get().Get<PrefsSystem>().IsPersistent(), onDisk);
	// The key first holds another kind, so a set must replace the kind, not just the value.
	Prefs::SetString("k", "old");
	Prefs::SetInt("k", 7);
	switch (c.stored) {
	case Stored::Nothing:
		Prefs::DeleteKey("k");
		break;
	case Stored::Int:
		Prefs::SetInt("k", 42);
		break;
	case Stored::Float:
		Prefs::SetFloat("k", 2.25f);
		break;
	case Stored::String:
		Prefs::SetString("k", "motel");
		break;
	}
	EXPECT_EQ(Prefs::HasKey("k"), c.stored != Stored::Nothing);
	EXPECT_EQ(Prefs::GetInt("k", -1), c.intRead);
	EXPECT_EQ(Prefs::GetFloat("k", -1.5f), c.floatRead);
	EXPECT_EQ(Prefs::GetString("k", "def"), c.stringRead);
	// The two sets above and the one operation in the switch make three. DeleteKey counts as a
	// write, and reads add nothing.
	EXPECT_EQ(rt.Get().Get<PrefsSystem>().Store().WriteCount(), 3);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	// Reads as another kind say so, once for the key.
	EXPECT_EQ(rt.Log().CountContaining("'k' holds a"), c.stored == Stored::Nothing ? 0 : 1);
	// With an Int stored, both GetFloat and GetString ask for the wrong kind, yet the count above
	// stays at 1.
	if (c.stored != Stored::Nothing) ExpectLog(LogLevel::Warning, "'k' holds a");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsKindTest,
                         testing::Combine(testing::ValuesIn(KindCases), testing::Bool()),
                         [](const auto& info) {
	                         // Four kinds on two backends give eight tests, with names such as
	                         // Int_Sqlite and Missing_Memory.
	                         return std::string(std::get<0>(info.param).name) +
	                                (std::get<1>(info.param) ? "_Sqlite" : "_Memory");
                         });

TEST(PrefsTest, DefaultsWithoutAnyKey) {
	TestRuntime rt;
	EXPECT_EQ(Prefs::GetInt("none"), 0);
	EXPECT_EQ(Prefs::GetFloat("none"), 0.0f);
	EXPECT_EQ(Prefs::GetString("none"), "");
	Prefs::Save();
	EXPECT_EQ(rt.Get().Get<PrefsSystem>().Store().SaveCount(), 1);
}

// --- durability ------------------------------------------------------------------------------

TEST(PrefsSqliteTest, EveryWriteIsOnDiskAtOnceAndSurvivesARebuiltRuntime) {
	// Declared outside the block so that the directory outlives the first runtime and the second
	// finds the same files.
	TempDir dir;
	{
		TestRuntime rt(OnDir(dir.Path() + "/nested/data")); // made when missing
		Prefs::SetInt("Money", 120);
		Prefs::SetFloat("Volume", 0.5f);
		Prefs::SetString("Name", "Wayside");
		Prefs::SetInt("Gone", 1);
		// The deletion has to reach the disk too: the key must still be absent after the restart.
		Prefs::DeleteKey("Gone");
		rt.Get().Get<PrefsSystem>().Records().WriteAll({{"Level1/Tray/Tray", "{\"n\":3}"}});

		// A second connection sees the row while the game is still running, before any Save().
		sqlite3* other = nullptr;
		ASSERT_EQ(sqlite3_open((dir.Path() + "/nested/data/wayside.db").c_str(), &other), SQLITE_OK);
		sqlite3_stmt* stmt = nullptr;
		sqlite3_prepare_v2(other, "SELECT i FROM prefs WHERE key = 'Money'", -1, &stmt, nullptr);
		// The prepare result is not checked separately: if it fails, stmt stays null and the step
		// returns an error instead of a row, which ends the test here.
		ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
		EXPECT_EQ(sqlite3_column_int(stmt, 0), 120);
		// The statement must be finalized first, because sqlite3_close refuses to close a
		// connection that still has one open.
		sqlite3_finalize(stmt);
		sqlite3_close(other);
		EXPECT_EQ(rt.Get().Get<PrefsSystem>().Store().SaveCount(), 0);
	}
	TestRuntime rt(OnDir(dir.Path() + "/nested/data"));
	EXPECT_EQ(Prefs::GetInt("Money"), 120);
	EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
	EXPECT_EQ(Prefs::GetString("Name"), "Wayside");
	EXPECT_FALSE(Prefs::HasKey("Gone"));
	EXPECT_EQ(rt.Get().Get<PrefsSystem>().Records().Get("Level1/Tray/Tray"), "{\"n\":3}");
	Prefs::DeleteAll();
	rt.Get().Get<PrefsSystem>().Records().DeleteAll();
	EXPECT_FALSE(Prefs::HasKey("Money"));
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

// --- bad files -------------------------------------------------------------------------------

struct BadFile {
	const char* name;
	std::string bytes;
};

// Explicit lengths keep the embedded zero bytes. Without the 13, the first string would end after
// three bytes. The last entry is 16 + 4080 = 4096 bytes and starts with a valid SQLite signature,
// so looking at the signature alone would not expose it.
const BadFile BadFiles[] = {
    {"GarbageBytes", std::string("\x8f\x01\xff\x00garbage\x13\x37", 13) + std::string(3000, '\xa5')},
    {"PlainText", "money=120\nvolume=0.5\n"},
    {"HeaderThenGarbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
};

class PrefsBadFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(PrefsBadFileTest, StartsWithDefaultsAndKeepsTheBadFileBeside) {
	TempDir dir;
	const std::string db = dir.File("wayside.db");
	WriteFile(db, GetParam().bytes);
	WriteFile(db + ".corrupt-1", "an older bad file"); // must not be overwritten
	{
		TestRuntime rt(OnDir(dir.Path()));
		EXPECT_EQ(Prefs::GetInt("Money", 5), 5);
		EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
		EXPECT_EQ(rt.Log().CountContaining(db), 1);
		ExpectLog(LogLevel::Error, db + " is not a readable database");
		// The store is still on disk at this point, not in memory, so the 9 written next can be
		// read back by the second runtime.
		EXPECT_TRUE(rt.Get().Get<PrefsSystem>().IsPersistent());
		Prefs::SetInt("Money", 9);
	}
	EXPECT_EQ(ReadFile(db + ".corrupt-1"), "an older bad file");
	// The suffix 1 was taken, so the bad file moved to the next number with its bytes intact.
	EXPECT_EQ(ReadFile(db + ".corrupt-2"), GetParam().bytes);
	TestRuntime rt(OnDir(dir.Path())); // the fresh database works
	EXPECT_EQ(Prefs::GetInt("Money"), 9);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsBadFileTest, testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSqliteTest, UnwritableDataDirFallsBackToMemory) {
	TempDir dir;
	WriteFile(dir.File("file"), "x"); // a directory cannot be made below a plain file
	TestRuntime rt(OnDir(dir.File("file") + "/data"));
	EXPECT_FALSE(rt.Get().Get<PrefsSystem>().IsPersistent());
	Prefs::SetInt("Money", 3);
	// The fallback store still serves reads and writes while the runtime lives.
	EXPECT_EQ(Prefs::GetInt("Money"), 3);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	EXPECT_EQ(rt.Log().CountContaining(dir.File("file") + "/data"), 1);
	ExpectLog(LogLevel::Error, "cannot create data directory " + dir.File("file") + "/data");
}

// --- the default directory -----------------------------------------------------------------------

TEST(PrefsTest, DefaultDataDirFollowsXdgThenHome) {
	struct Case {
		// Null stands for an unset variable, which setenv cannot express, so the loop calls
		// unsetenv for it.
		const char* xdg;
		const char* home;
		const char* expected;
	};
	const Case cases[] = {
	    {"/x/data", "/home/p", "/x/data/wayside"},
	    {"", "/home/p", "/home/p/.local/share/wayside"},
	    {nullptr, "/home/p", "/home/p/.local/share/wayside"},
	};
	// Copied into strings because later setenv calls may invalidate the pointers getenv returned.
	// The null check matters, as a std::string cannot be built from null.
	std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
	std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
	for (const Case& c : cases) {
		if (c.xdg)
			setenv("XDG_DATA_HOME", c.xdg, 1);
		else
			unsetenv("XDG_DATA_HOME");
		setenv("HOME", c.home, 1);
		// EXPECT rather than ASSERT lets the loop go on after a mismatch, so the restore below
		// still runs.
		EXPECT_EQ(Prefs::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
	}
	// The environment belongs to the whole process, so leftover values would reach tests that run
	// later.
	if (savedXdg.empty())
		unsetenv("XDG_DATA_HOME");
	else
		setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
	setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
