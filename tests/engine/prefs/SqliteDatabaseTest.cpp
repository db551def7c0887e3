// The game database as found on disk: files of another program's making, and frames that either
// land whole or not at all.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// --- stores of another shape -------------------------------------------------------------------

struct Foreign {
	const char* name;
	const char* sql;  // run on an empty file before the game opens it
	bool setAside;    // else the game keeps using the file
	float money = -1; // read with default -1 at start
};

const Foreign Foreigns[] = {
    {"PrefsWithOtherColumns",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);"
     "INSERT INTO prefs VALUES('money', '120')",
     true},
    {"RecordsWithOtherColumns", "CREATE TABLE records(id INTEGER PRIMARY KEY, body BLOB)", true},
    {"PrefsWithAnExtraColumn",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, i INTEGER, f REAL, s TEXT, t TEXT)", true},
    {"PrefsWithoutAKey", "CREATE TABLE prefs(key TEXT, kind INTEGER, i INTEGER, f REAL, s TEXT)", true},
    {"RecordsKeyedByText", "CREATE TABLE records(text TEXT PRIMARY KEY, key TEXT)", true},
    {"PrefsIsAView",
     "CREATE TABLE t(a TEXT, b INTEGER, c INTEGER, d REAL, e TEXT);"
     "CREATE VIEW prefs AS SELECT a AS key, b AS kind, c AS i, d AS f, e AS s FROM t",
     true},
    {"RecordsIsAView",
     "CREATE TABLE t(a TEXT, b TEXT); CREATE VIEW records AS SELECT a AS key, b AS text FROM t", true},
    {"ExtraTablesBesideOurs",
     "CREATE TABLE scores(player TEXT, points INTEGER);"
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, i INTEGER, f REAL, s TEXT);"
     "INSERT INTO prefs VALUES('money', 2, NULL, 120.0, NULL)",
     false, 120.0f},
    {"EmptyDatabase", "CREATE TABLE scratch(x); DROP TABLE scratch", false},
};

class ForeignStoreTest : public testing::TestWithParam<Foreign> {};

TEST_P(ForeignStoreTest, AStoreOfAnotherShapeIsSetAsideWithOneLineAndAFreshStart) {
	const Foreign& c = GetParam();
	TempDir dir;
	const std::string db = dir.File("wayside.db");
	ExecOn(db, c.sql);
	{
		TestRuntime rt(OnDir(dir.Path()));
		PrefsSystem& prefs = rt.Get().Get<PrefsSystem>();
		ASSERT_TRUE(prefs.IsPersistent());
		EXPECT_EQ(rt.Log().Count(LogLevel::Error), c.setAside ? 1 : 0);
		EXPECT_EQ(rt.Log().CountContaining(db + ".corrupt-1"), c.setAside ? 1 : 0);
		if (c.setAside) ExpectLog(LogLevel::Error, db + ".corrupt-1");
		EXPECT_EQ(std::filesystem::exists(db + ".corrupt-1"), c.setAside);
		EXPECT_EQ(Prefs::GetFloat("money", -1.0f), c.money);
		// Both stores write to what they opened.
		Prefs::SetInt("Day", 3);
		prefs.Records().WriteAll({{"Level1/Tray/TraySaver", "2"}});
	}
	TestRuntime rt(OnDir(dir.Path()));
	EXPECT_EQ(Prefs::GetInt("Day"), 3);
	EXPECT_EQ(rt.Get().Get<PrefsSystem>().Records().Get("Level1/Tray/TraySaver"), "2");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	// The other program's file is kept as it was, for whoever wants it back.
	if (c.setAside) {
		EXPECT_GE(QueryOn(db + ".corrupt-1", "SELECT count(*) FROM sqlite_master"), 1);
	}
}

INSTANTIATE_TEST_SUITE_P(Shapes, ForeignStoreTest, testing::ValuesIn(Foreigns),
                         [](const auto& info) { return std::string(info.param.name); });

// --- frames land whole ---------------------------------------------------------------------------

// Sets two preferences in its Update, as a paying zone takes money and marks the area in one frame.
class TwoWrites : public Component {
public:
	std::string path;
	int64_t seenBetween = -2; // what another connection saw of the first write before the second

protected:
	void Update(float) override {
		Prefs::SetInt("money", 90);
		seenBetween = QueryOn(path, "SELECT i FROM prefs WHERE key = 'money'");
		Prefs::SetInt("paid", 10);
		Prefs::Save(); // a checkpoint asked for mid-frame (a manager going at a scene change)
	}
};

TEST(SqliteFrameTest, AFramesWritesReachTheFileTogetherAtItsEnd) {
	TempDir dir;
	TestRuntime rt(OnDir(dir.Path()));
	Prefs::SetInt("money", 100); // outside a frame: on disk at once
	const std::string db = dir.File("wayside.db");
	EXPECT_EQ(QueryOn(db, "SELECT i FROM prefs WHERE key = 'money'"), 100);
	auto& writer = rt.Create("Writer").AddComponent<TwoWrites>();
	writer.path = db;
	rt.RunFrames(1);
	EXPECT_EQ(writer.seenBetween, 100); // the frame's first write was not yet on disk
	EXPECT_EQ(QueryOn(db, "SELECT i FROM prefs WHERE key = 'money'"), 90);
	EXPECT_EQ(QueryOn(db, "SELECT i FROM prefs WHERE key = 'paid'"), 10);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

} // namespace

namespace {

using namespace Engine;

// --- damaged rows --------------------------------------------------------------------------------

struct DamagedRow {
	const char* name;
	const char* row; // VALUES of one prefs row keyed 'k'
};

const DamagedRow DamagedRows[] = {
    {"TextWhereAnIntBelongs", "('k', 1, 'seven', NULL, NULL)"},
    {"IntPastInt32", "('k', 1, 99999999999, NULL, NULL)"},
    {"IntAsAFraction", "('k', 1, 2.5, NULL, NULL)"},
    {"FloatThatIsText", "('k', 2, NULL, 'lots', NULL)"},
    {"FloatInfinite", "('k', 2, NULL, 9e999, NULL)"},
    {"FloatPastFloat", "('k', 2, NULL, 1e300, NULL)"},
    {"TextThatIsNull", "('k', 3, NULL, NULL, NULL)"},
    {"TextThatIsABlob", "('k', 3, NULL, NULL, X'00ff')"},
    {"UnknownKind", "('k', 9, 1, 1.0, 'x')"},
    {"KindAsText", "('k', 'int', 1, NULL, NULL)"},
    {"NoKind", "('k', NULL, 1, NULL, NULL)"},
};

class DamagedRowTest : public testing::TestWithParam<DamagedRow> {};

TEST_P(DamagedRowTest, IsPresentReadsAsTheDefaultWithOneWarningAndAWriteRepairsIt) {
	TempDir dir;
	{ TestRuntime make(OnDir(dir.Path())); } // the game's own, empty file
	ExecOn(dir.File("wayside.db"), std::string("INSERT INTO prefs VALUES") + GetParam().row);
	TestRuntime rt(OnDir(dir.Path()));
	EXPECT_TRUE(Prefs::HasKey("k"));
	EXPECT_EQ(Prefs::GetInt("k", -1), -1);
	EXPECT_EQ(Prefs::GetFloat("k", -1.5f), -1.5f);
	EXPECT_EQ(Prefs::GetString("k", "def"), "def");
	EXPECT_EQ(rt.Log().Count(LogLevel::Warning), 1);
	EXPECT_EQ(rt.Log().CountContaining("'k'"), 1);
	ExpectLog(LogLevel::Warning, "the stored 'k' is unreadable");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	Prefs::SetInt("k", 4);
	EXPECT_EQ(Prefs::GetInt("k", -1), 4);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedRowTest, testing::ValuesIn(DamagedRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsKindTest, AReadAsAnotherKindWarnsOncePerKey) {
	TestRuntime rt;
	Prefs::SetString("money", "lots");
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(Prefs::GetFloat("money", 5.0f), 5.0f);
	EXPECT_EQ(rt.Log().Count(LogLevel::Warning), 1);
	EXPECT_EQ(rt.Log().CountContaining("'money' holds a text, read as a float"), 1);
	ExpectLog(LogLevel::Warning, "'money' holds a text, read as a float");
}

// --- one game per folder -------------------------------------------------------------------------

TEST(DataDirLockTest, ASecondGameOnTheFolderKeepsOutUntilTheFirstHasGone) {
	TempDir dir;
	{
		TestRuntime first(OnDir(dir.Path()));
		Prefs::SetInt("money", 100);
		{
			TestRuntime second(OnDir(dir.Path()));
			PrefsSystem& prefs = second.Get().Get<PrefsSystem>();
			EXPECT_TRUE(prefs.DataDirInUse());
			EXPECT_FALSE(prefs.IsPersistent()); // it never touches the first one's file
			EXPECT_EQ(second.Log().Count(LogLevel::Error), 1);
			EXPECT_EQ(second.Log().CountContaining("another Wayside is running on " + dir.Path()), 1);
			ExpectLog(LogLevel::Error, "another Wayside is running on " + dir.Path());
			Prefs::SetInt("money", 5);
		}
		EXPECT_EQ(QueryOn(dir.File("wayside.db"), "SELECT i FROM prefs WHERE key = 'money'"), 100);
	}
	TestRuntime later(OnDir(dir.Path())); // the lock went with the first game
	EXPECT_FALSE(later.Get().Get<PrefsSystem>().DataDirInUse());
	EXPECT_EQ(Prefs::GetInt("money"), 100);
	EXPECT_EQ(later.Log().Count(LogLevel::Error), 0);
}

} // namespace
