/*
 * Loads small JSON texts and files into the asset system and checks the objects, references, load
 * hooks and log lines that come out. Two asset types read their fields through AssetReader:
 * Upgrade, bound to its file by a macro, and Station, registered by hand in the tests that need
 * it. Loading creates the assets, resolves references by name, then runs the load hooks, which
 * write to a shared journal so that order can be compared. The tables of bad input pin down that a
 * fault costs one error line and as little data as possible.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/data/AssetReader.h"
#include "engine/data/Assets.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace Wayside {

// Global because the load and unload hooks have no access to a test's own objects. It carries over
// from one test to the next, so a test that compares it clears it first.
std::vector<std::string> journal;

// Nested data rather than an asset: its Read is reached through the owner's field, and errors
// inside carry the whole path, such as requirement.levels[1].
struct Requirement {
	std::string upgrade;
	std::vector<std::vector<int>> levels;
	void Read(Engine::AssetReader& r) {
		r.Field("upgrade", upgrade);
		r.Field("levels", levels);
	}
};

class Upgrade : public Engine::Asset {
public:
	// A field absent from the JSON keeps its initializer, so these are the defaults: an upgrade
	// without maxLevel has 1.
	std::string displayName;
	int maxLevel = 1;
	float weight = 0;
	unsigned short slots = 0;
	bool infinite = false;
	std::string price;
	Requirement requirement;
	// Left out of Read, so a data file cannot set it and a freshly loaded asset starts at 0.
	int level = 0; // run time

	void Read(Engine::AssetReader& r) override {
		r.Field("displayName", displayName);
		r.Field("maxLevel", maxLevel);
		r.Field("weight", weight);
		r.Field("slots", slots);
		r.Field("infinite", infinite);
		// A missing price logs an error, but the asset is still kept; the MissingRequired row
		// expects both upgrades.
		r.Required("price", price);
		r.Field("requirement", requirement);
	}
	void OnAssetLoad() override { journal.push_back("load " + name); }
	void OnAssetUnload() override { journal.push_back("unload " + name); }
};
ENGINE_ASSET(Upgrade, "upgrades");

class Station : public Engine::Asset {
public:
	// The JSON gives a name, and the pointer behind it is filled in after loading. Get() stays
	// null when the name matches nothing.
	Engine::AssetRef<Upgrade> upgrade;
	std::vector<Engine::AssetRef<Upgrade>> extras;
	float speed = 1.0f;

	void Read(Engine::AssetReader& r) override {
		r.Field("upgrade", upgrade);
		r.Field("extras", extras);
		r.Field("speed", speed);
	}
	// References are resolved by the time this runs.
	void OnAssetLoad() override {
		// The guard covers both a station without an upgrade and one whose reference could not be
		// resolved.
		journal.push_back("load " + name + (upgrade.Get() ? " ->" + upgrade.Get()->name : ""));
	}
};

} // namespace Wayside

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using Wayside::journal;
using Wayside::Station;
using Wayside::Upgrade;

// The nested upgrade field is a plain string, not an AssetRef, so "stack_capacity" may name an
// upgrade that does not exist without causing an error.
const char* UpgradesJson = R"([
	{"name": "player_speed", "displayName": "Speed", "maxLevel": 6, "price": "100+x*150"},
	{"name": "room_level", "maxLevel": 3, "price": "500+x*700",
	 "requirement": {"upgrade": "stack_capacity", "levels": [[2, 3]]}}
])";

class AssetSystemTest : public testing::Test {
protected:
	void SetUp() override {
		journal.clear();
		// The rt member is built before SetUp runs, so Current() is already the asset system of
		// this test's runtime.
		AssetSystem::Current().Register<Station>("stations"); // by hand, beside the macro's binding
	}
	TestRuntime rt;
};

TEST_F(AssetSystemTest, LoadsFilesThenResolvesReferencesAndReportsTheDanglingOne) {
	// Stations come first on purpose of the check: they name upgrades from a file given later, so
	// references can be resolved only once both are read.
	AssetSystem::Current().LoadTexts({
	    {"stations.json", R"([{"name": "bath", "upgrade": "player_speed", "speed": 2},
		                      {"name": "kitchen", "upgrade": "turbo", "extras": ["room_level"]}])"},
	    {"upgrades.json", UpgradesJson},
	});
	Upgrade* speed = Assets<Upgrade>::Get("player_speed");
	ASSERT_NE(speed, nullptr);
	EXPECT_EQ(speed->displayName, "Speed");
	EXPECT_EQ(speed->maxLevel, 6);
	EXPECT_EQ(speed->price, "100+x*150");
	Upgrade* room = Assets<Upgrade>::Get("room_level");
	EXPECT_EQ(room->requirement.levels, (std::vector<std::vector<int>>{{2, 3}}));
	EXPECT_EQ(room->displayName, ""); // missing: the C++ default

	Station* bath = Assets<Station>::Get("bath");
	Station* kitchen = Assets<Station>::Get("kitchen");
	EXPECT_EQ(bath->upgrade.Get(), speed);
	EXPECT_EQ(bath->speed, 2.0f);
	// A dangling reference costs that one field; the kitchen itself loads and its extras still
	// resolve.
	EXPECT_EQ(kitchen->upgrade.Get(), nullptr);
	EXPECT_EQ(kitchen->extras.at(0).Get(), room);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	ExpectLog(LogLevel::Error,
	          "stations.json: Wayside.Station 'kitchen': field 'upgrade' names no Wayside.Upgrade 'turbo'");

	std::vector<std::string> names;
	for (Upgrade* u : Assets<Upgrade>::All())
		names.push_back(u->name);
	EXPECT_EQ(names, (std::vector<std::string>{"player_speed", "room_level"}));
	// Hooks follow the order of the files, then the order within each. The bath already sees
	// player_speed although that upgrade's own hook has not run yet.
	EXPECT_EQ(journal, (std::vector<std::string>{"load bath ->player_speed", "load kitchen",
	                                             "load player_speed", "load room_level"}));
	EXPECT_EQ(Assets<Upgrade>::Find("turbo"), nullptr);
}

TEST_F(AssetSystemTest, RunTimeFieldsAreFreshInTheNextRuntime) {
	AssetSystem::Current().LoadTexts({{"upgrades.json", UpgradesJson}});
	Assets<Upgrade>::Get("player_speed")->level = 5;
	{
		TestRuntime next;
		AssetSystem::Current().LoadTexts({{"upgrades.json", UpgradesJson}});
		EXPECT_EQ(Assets<Upgrade>::Get("player_speed")->level, 0);
		// Drops the load entries, so that what remains afterwards comes from the inner runtime's
		// shutdown alone.
		journal.clear();
	}
	EXPECT_EQ(journal, (std::vector<std::string>{"unload player_speed", "unload room_level"}));
	// With the inner runtime gone, Current() is the outer one again, and its own copy still holds
	// the 5.
	EXPECT_EQ(Assets<Upgrade>::Get("player_speed")->level, 5);
}

// --- bad files: one line naming the file (and field), the rest still loads -------------------------

struct BadAsset {
	const char* name;
	const char* text;   // upgrades.json
	const char* logged; // the one error line contains this
	int loaded;         // upgrades that still load
};

// Invalid JSON or a scalar loses the whole file, a missing or duplicate name loses that entry, and
// a bad or missing field leaves its asset loaded. The number rows sit just past a limit:
// 2147483648 is one above the largest int, 65536 would wrap to 0 in 16 bits, and so would
// 4294967296 in 32. 18446744073709551616 is 2^64, too large for a 64-bit integer, so it is
// reported in floating-point form. 1e400 exceeds even a double and fails in the parser.
const BadAsset BadAssets[] = {
    {"NotJson", R"([{"name": "a", "price": "1"},)", "upgrades.json is not valid JSON", 0},
    {"Scalar", "42", "upgrades.json should hold an object or a list", 0},
    {"MistypedField", R"([{"name": "a", "price": "1", "maxLevel": "six"}, {"name": "b", "price": "2"}])",
     "upgrades.json: Wayside.Upgrade 'a': field 'maxLevel' should be a whole number", 2},
    {"NestedField", R"([{"name": "a", "price": "1", "requirement": {"levels": [[1], 2]}}])",
     "upgrades.json: Wayside.Upgrade 'a': field 'requirement.levels[1]' should be a list", 1},
    {"MissingRequired", R"([{"name": "a"}, {"name": "b", "price": "2"}])",
     "upgrades.json: Wayside.Upgrade 'a': field 'price' is missing", 2},
    {"MissingName", R"([{"price": "1"}, {"name": "b", "price": "2"}])",
     "upgrades.json[0]: field 'name' is missing", 1},
    {"DuplicateName", R"([{"name": "b", "price": "1"}, {"name": "b", "price": "2"}])",
     "upgrades.json[1]: a Wayside.Upgrade named 'b' is already loaded", 1},
    // Numbers a field cannot hold are named, never wrapped (2^64 - 1 would read as -1).
    {"IntFromUnsigned64", R"([{"name": "a", "price": "1", "maxLevel": 18446744073709551615}])",
     "field 'maxLevel' 18446744073709551615 is out of range (a whole number from -2147483648 to 2147483647)",
     1},
    {"IntAboveRange", R"([{"name": "a", "price": "1", "maxLevel": 2147483648}])",
     "field 'maxLevel' 2147483648 is out of range", 1},
    {"IntBelowRange", R"([{"name": "a", "price": "1", "maxLevel": -2147483649}])",
     "field 'maxLevel' -2147483649 is out of range", 1},
    {"IntBeyond64Bits", R"([{"name": "a", "price": "1", "maxLevel": 18446744073709551616}])",
     "field 'maxLevel' 1.8446744073709552e+19 is out of range", 1},
    {"IntAsHugeFloat", R"([{"name": "a", "price": "1", "maxLevel": 1e300}])",
     "field 'maxLevel' 1e+300 is out of range", 1},
    {"NestedIntInList", R"([{"name": "a", "price": "1", "requirement": {"levels": [[1, 4294967296]]}}])",
     "field 'requirement.levels[0][1]' 4294967296 is out of range", 1},
    {"UnsignedNegative", R"([{"name": "a", "price": "1", "slots": -1}])",
     "field 'slots' -1 is out of range (a whole number from 0 to 65535)", 1},
    {"UnsignedAboveRange", R"([{"name": "a", "price": "1", "slots": 65536}])",
     "field 'slots' 65536 is out of range", 1},
    {"FloatAboveRange", R"([{"name": "a", "price": "1", "weight": 1e300}])",
     "field 'weight' 1e+300 is out of range (-3.40282e+38 to 3.40282e+38)", 1},
    {"FloatBelowRange", R"([{"name": "a", "price": "1", "weight": -1e39}])",
     "field 'weight' -1e+39 is out of range", 1},
    {"NumberTooLargeForJson", R"([{"name": "a", "price": "1", "weight": 1e400}])",
     "upgrades.json is not valid JSON", 0},
};

class BadAssetTest : public testing::TestWithParam<BadAsset> {};

TEST_P(BadAssetTest, LogsOneLineAndLoadsTheRest) {
	TestRuntime rt;
	AssetSystem::Current().Register<Station>("stations");
	// The good stations file is loaded beside the bad one to show that the damage stays within its
	// own file.
	AssetSystem::Current().LoadTexts(
	    {{"upgrades.json", GetParam().text}, {"stations.json", R"({"speed": 3})"}});
	// An exact count, so a fault that sets off follow-up errors fails as well.
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	EXPECT_EQ(rt.Log().CountContaining(GetParam().logged), 1) << rt.Log().Lines().at(0).text;
	ExpectLog(LogLevel::Error, GetParam().logged);
	EXPECT_EQ(Assets<Upgrade>::All().size(), static_cast<size_t>(GetParam().loaded));
	ASSERT_NE(Assets<Station>::Find("stations"), nullptr); // a single-asset file is named after itself
	EXPECT_EQ(Assets<Station>::Find("stations")->speed, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Files, BadAssetTest, testing::ValuesIn(BadAssets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssetNumberTest, ValuesAtTheEndsOfTheirRangesLoad) {
	TestRuntime rt;
	AssetSystem::Current().LoadTexts(
	    {{"upgrades.json", R"([{"name": "a", "price": "1", "maxLevel": -2147483648,
		"slots": 65535, "weight": 3.4e38, "requirement": {"levels": [[2147483647, 4.0]]}}])"}});
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	const Upgrade* a = Assets<Upgrade>::Get("a");
	ASSERT_NE(a, nullptr);
	// Written as a subtraction because 2147483648 does not fit an int, so negating that literal
	// would give a wider type.
	EXPECT_EQ(a->maxLevel, -2147483647 - 1);
	EXPECT_EQ(a->slots, 65535);
	EXPECT_FLOAT_EQ(a->weight, 3.4e38f);
	// The 4.0 in the JSON is accepted for an int because it has no fractional part.
	EXPECT_EQ(a->requirement.levels, (std::vector<std::vector<int>>{{2147483647, 4}}));
}

// A file the caller expects is named when it is not there; one that is there is not.
TEST(AssetFolderTest, NamesEachExpectedFileThatIsMissing) {
	TempDir dir;
	// The temporary stream closes at the end of the statement, so the file is complete before the
	// folder is read.
	std::ofstream(dir.File("upgrades.json")) << UpgradesJson;
	TestRuntime rt;
	AssetSystem::Current().Register<Station>("stations");
	// Expected files are listed without their extension; "stations" is looked for as
	// stations.json.
	AssetSystem::Current().LoadFolder(dir.Path(), {"upgrades", "stations"});
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	EXPECT_EQ(rt.Log().CountContaining("missing data file " + dir.File("stations.json")), 1);
	ExpectLog(LogLevel::Error, "missing data file " + dir.File("stations.json"));
	EXPECT_EQ(Assets<Upgrade>::All().size(), 2u);
}

TEST(AssetFolderTest, LoadsEveryJsonFileOfAFolderAndNamesWhatIsMissing) {
	TempDir dir;
	std::ofstream(dir.File("upgrades.json")) << UpgradesJson;
	std::ofstream(dir.File("notes.txt")) << "not data";
	std::ofstream(dir.File("graphs.json")) << "{}"; // no type bound: skipped with a warning
	TestRuntime rt;
	AssetSystem::Current().LoadFolder(dir.Path());
	EXPECT_EQ(Assets<Upgrade>::All().size(), 2u);
	// Neither the text file nor the unbound graphs.json counts as an error.
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	EXPECT_EQ(rt.Log().CountContaining("graphs.json: no asset type"), 1);
	ExpectLog(LogLevel::Warning, "graphs.json: no asset type");

	// A missing file and a missing folder each log one error and leave the loaded upgrades alone;
	// both lines contain the path checked below.
	AssetSystem::Current().LoadFile(dir.File("missing/upgrades.json"));
	AssetSystem::Current().LoadFolder(dir.File("missing"));
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 2);
	EXPECT_EQ(rt.Log().CountContaining(dir.File("missing")), 2);
	ExpectLog(LogLevel::Error, dir.File("missing"));
	// Get on an unknown name returns null and also logs an error, so the caller has to handle the
	// null.
	EXPECT_EQ(Assets<Upgrade>::Get("nothing"), nullptr);
	EXPECT_EQ(rt.Log().CountContaining("no Wayside.Upgrade named 'nothing'"), 1);
	ExpectLog(LogLevel::Error, "no Wayside.Upgrade named 'nothing'");
}

} // namespace
