// Level 1 killed outright (SIGKILL) at moments that used to lose money, then opened again on the
// same data folder: the relaunch shows what the killed game last showed. The game runs in a forked
// child with a scripted player; it reports what it showed through a pipe, and the parent kills it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 ReceptionZone{-4, 0, -8};
constexpr Vec3 Trailer1Zone{4, 0, -8};
constexpr float TutorialMoney = 100.0f;

// What the game showed when it reported, or what the relaunch shows.
struct Shown {
	float money = -1;
	int receptionOwed = -1; // the price less the money on its way to it
	int trailer1Owed = -1;
	int index = -1;
	bool ok = false; // the child reached its moment
};

PurchaseAreaTrigger* ZoneOf(Launch& game, const PurchaseArea& area) {
	for (PurchaseAreaTrigger* zone : game.Get().FindObjectsOfType<PurchaseAreaTrigger>(true))
		if (zone->purchaseArea.Get() == &area) return zone;
	return nullptr;
}

int Owed(Launch& game, PurchaseArea& area) {
	const PurchaseAreaTrigger* zone = ZoneOf(game, area);
	return area.IsPurchased() ? 0 : area.Price() - (zone ? zone->InFlight() : 0);
}

Shown Showing(Launch& game) {
	return {SaveData::Money(), Owed(game, game.Area("Area_Reception")),
	        Owed(game, game.Area("Area_Trailer_1")), PurchaseManager::Instance().currentPurchaseIndex, true};
}

struct Moment {
	const char* name;
	bool bothAreas;                     // walks on to trailer 1 after the reception
	std::function<bool(Launch&)> holds; // checked after each frame
	bool keepsPlaying;                  // goes on paying after the report, so the kill lands mid-play
};

const Moment Moments[] = {
    {"AfterPayingIntoTheReception", false, [](Launch& g) { return g.Area("Area_Reception").Price() <= 30; },
     true},
    {"WithANoteInFlight", false,
     [](Launch& g) {
	     PurchaseAreaTrigger* zone = ZoneOf(g, g.Area("Area_Reception"));
	     return zone && zone->InFlight() > 0 && g.Area("Area_Reception").Price() < 40;
     },
     false},
    {"AfterBuyingTheReception", false, [](Launch& g) { return g.Area("Area_Reception").IsPurchased(); },
     false},
    {"AfterBuyingTheFirstStep", true, [](Launch& g) { return g.Area("Area_Trailer_1").IsPurchased(); },
     false},
};

// The child: plays to the moment, reports, then plays on or waits for the kill. Never returns.
[[noreturn]] void PlayUntil(const Moment& m, const std::string& dir, int report) {
	Launch game(dir);
	TutorialLeftovers();
	game.LoadTrailerPark();
	Shown shown;
	bool walked = game.WalkTo(ReceptionZone);
	if (walked && m.bothAreas) {
		walked = game.RunUntil([&] { return game.Area("Area_Reception").IsPurchased(); }, 15.0f) &&
		         game.WalkTo(Trailer1Zone);
	}
	if (walked && game.RunUntil([&] { return m.holds(game); }, 20.0f)) shown = Showing(game);
	(void)!write(report, &shown, sizeof shown);
	while (m.keepsPlaying)
		game.Run(0.02f);
	pause();
	_exit(0);
}

class KillRelaunchTest : public testing::TestWithParam<Moment> {};

TEST_P(KillRelaunchTest, ARelaunchShowsWhatTheKilledGameShowed) {
	const Moment& m = GetParam();
	TempDataDir data;
	int pipeEnds[2];
	ASSERT_EQ(pipe(pipeEnds), 0);
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		close(pipeEnds[0]);
		PlayUntil(m, data.Path(), pipeEnds[1]);
	}
	close(pipeEnds[1]);
	Shown before;
	const ssize_t got = read(pipeEnds[0], &before, sizeof before);
	kill(child, SIGKILL);
	int status = 0;
	waitpid(child, &status, 0);
	close(pipeEnds[0]);
	ASSERT_EQ(got, static_cast<ssize_t>(sizeof before));
	ASSERT_TRUE(before.ok) << "the game never reached the moment";

	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(0.1f);
	const Shown after = Showing(again);
	// Nothing lost on the way: every coin is in the wallet or in an area.
	EXPECT_FLOAT_EQ(after.money + static_cast<float>(40 - after.receptionOwed + 60 - after.trailer1Owed),
	                TutorialMoney);
	if (m.keepsPlaying) {
		EXPECT_LE(after.receptionOwed, before.receptionOwed) << "the paid money came back";
	} else {
		EXPECT_FLOAT_EQ(after.money, before.money);
		EXPECT_EQ(after.receptionOwed, before.receptionOwed);
		EXPECT_EQ(after.trailer1Owed, before.trailer1Owed);
		EXPECT_EQ(after.index, before.index);
		EXPECT_EQ(again.Area("Area_Reception").IsPurchased(), before.receptionOwed == 0);
	}
	EXPECT_EQ(again.Rt().Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, KillRelaunchTest, testing::ValuesIn(Moments),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
