// Level 1 is a function of its seed: five simulated minutes with the same scripted player and the
// same seed leave the same saved state (every preference and record on disk, plus where the player
// and the guests stand and the money), so a replay or a bug report reproduces; another seed plays
// out differently.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/prefs/SqliteDatabase.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/Room.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr float PlayedSeconds = 300.0f;
constexpr Vec3 DeskZone{-10, 0, -5.5f};

// Every row of a table in key order, one line each.
std::string DumpTable(sqlite3* db, const char* query) {
	std::string out;
	sqlite3_stmt* statement = nullptr;
	if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK) return "unreadable\n";
	while (sqlite3_step(statement) == SQLITE_ROW) {
		for (int column = 0; column < sqlite3_column_count(statement); ++column) {
			const unsigned char* text = sqlite3_column_text(statement, column);
			out += text ? reinterpret_cast<const char*>(text) : "null";
			out += '|';
		}
		out += '\n';
	}
	sqlite3_finalize(statement);
	return out;
}

std::string DumpDatabase(const std::string& dataDir) {
	sqlite3* db = nullptr;
	const std::string path = dataDir + "/" + SqliteDatabase::FileName;
	if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
		sqlite3_close(db);
		return "no database\n";
	}
	std::string out = DumpTable(db, "SELECT key, kind, i, f, s FROM prefs ORDER BY key");
	out += DumpTable(db, "SELECT key, text FROM records ORDER BY key");
	sqlite3_close(db);
	return out;
}

// The player keeps the trailer clean, picks up notes and otherwise stands at the desk, as in the
// ten-minute level test.
void PlayTheDesk(Launch& game, Room& room) {
	const double end = game.Get().ScaledTime() + PlayedSeconds;
	while (game.Get().ScaledTime() < end) {
		CleanableObject* dirty = nullptr;
		for (const auto& c : room.Cleanables())
			if (c.IsAlive() && !c->IsCleaned()) dirty = c.Get();
		if (dirty) {
			Vec3 zone = dirty->cleanObjectTrigger->GetTransform().Position();
			game.Teleport({zone.x, 0, zone.z});
			game.RunUntil([&] { return dirty->IsCleaned(); }, 3.0f);
			continue;
		}
		if (!game.LooseNotes().empty()) {
			game.CollectNotes();
			continue;
		}
		game.Teleport(DeskZone);
		game.Run(0.5f);
	}
}

struct Outcome {
	std::string state; // the text that is hashed, for the message when two runs part
	size_t hash = 0;
	size_t guests = 0;
};

Outcome PlayLevelOne(uint64_t seed) {
	TempDataDir data;
	std::string state;
	size_t guests = 0;
	{
		Launch game(data.Path(), seed);
		SaveData::SetIsTutorialFinished(true);
		SaveData::SetInt(PurchaseManager::IndexKey, 1); // the reception and trailer 1 bought
		game.LoadTrailerPark();
		Room& room = *game.Find("Trailer_1")->GetComponent<Room>();
		PlayTheDesk(game, room);
		state += "player " + ToString(game.PlayerPosition()) + "\n";
		for (Customer* guest : game.Get().FindObjectsOfType<Customer>()) {
			state += guest->GetObject().Name() + " " + ToString(guest->GetTransform().Position()) + "\n";
			++guests;
		}
		state += "money " + std::to_string(SaveData::Money()) + "\n";
	} // closing the game saves every record
	state += DumpDatabase(data.Path());
	return {state, std::hash<std::string>{}(state), guests};
}

TEST(DeterminismTest, OneSeedReplaysLevelOneToTheSameSavedStateAndAnotherDoesNot) {
	const Outcome first = PlayLevelOne(7);
	const Outcome again = PlayLevelOne(7);
	const Outcome other = PlayLevelOne(8);
	EXPECT_GT(first.guests, 0u) << "no guest came:\n" << first.state;
	EXPECT_EQ(first.hash, again.hash) << first.state << "\n--- replay ---\n" << again.state;
	EXPECT_NE(first.hash, other.hash) << first.state;
}

} // namespace
