/*
 * Moves a player in and out of a zone whose bar fills while they stand in it, and checks the bar
 * along the way and the zone's events at the end. Each table case is a list of steps: do the act,
 * let time run, read the fill. A full fill takes two seconds, and completing it empties the bar.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// In for a player already inside sets the same place again, so it only lets more time pass.
enum class Act { In, Out, Stop };

struct Step {
	Act act;
	float seconds; // then time runs this long
	float fill;    // the bar's fill after it; negative: not checked
};

struct BarVisit {
	const char* name;
	std::vector<Step> steps;
	// Totals for the whole visit, compared after the last step.
	int enters, exits, completions;
};

const BarVisit BarVisits[] = {
    {"LeavingEarlyNeverCompletes", {{Act::In, 1.0f, 0.5f}, {Act::Out, 3.0f, 0.0f}}, 1, 1, 0},
    {"StayingCompletesOnce", {{Act::In, 2.1f, 0.0f}, {Act::In, 4.0f, 0.0f}}, 1, 0, 1},
    {"EachVisitStartsANewFill",
     {{Act::In, 2.2f, -1}, {Act::Out, 0.5f, -1}, {Act::In, 1.0f, 0.5f}, {Act::In, 1.2f, 0.0f}},
     2,
     1,
     2},
    {"ShortVisitsDoNotAddUp", {{Act::In, 1.2f, -1}, {Act::Out, 0.5f, 0.0f}, {Act::In, 1.2f, 0.6f}}, 2, 1, 0},
    {"StopEmptiesTheBarWhileInside", {{Act::In, 1.0f, -1}, {Act::Stop, 3.0f, 0.0f}}, 1, 1, 0},
};

class FilledBarTriggerTest : public ::testing::TestWithParam<BarVisit> {};

TEST_P(FilledBarTriggerTest, FillsWhileThePlayerStandsAndCompletesOnlyAFullFill) {
	const BarVisit& v = GetParam();
	WorldScene world;
	Ui::Image& bar = world.rt.Create("Bar").AddComponent<Ui::Image>();
	bar.SetFillAmount(0.0f);
	int enters = 0, exits = 0, completions = 0;
	// Tall enough that the player's carried stack, with its own shape, stands in it too.
	FilledBarTrigger& zone = world.MakeZone<FilledBarTrigger>({}, [&](FilledBarTrigger& z) {
		z.Object().GetComponent<BoxCollider>()->size = {2, 4, 2};
		z.bar = HandleOf(bar);
		z.OnZoneEnter.AddListener([&] { ++enters; });
		z.OnZoneExit.AddListener([&] { ++exits; });
		z.OnBarCompleted.AddListener([&] { ++completions; });
	});
	// Only the body's shape, tagged "Player", counts.
	Player& player = world.MakePlayer({0, 0, -20});
	// The player starts 20 units away and the scene settles first, so the first enter counted
	// comes from a step.
	world.rt.RunFrames(2);

	float now = 0;
	for (const Step& s : v.steps) {
		if (s.act == Act::Stop)
			zone.Stop();
		else
			player.GetTransform().SetPosition(s.act == Act::In ? Vec3{} : Vec3{0, 0, -20});
		world.rt.RunSeconds(s.seconds);
		now += s.seconds;
		if (s.fill >= 0) {
			// At half a bar per second, 0.03 allows 0.06 s of difference from frame steps.
			EXPECT_NEAR(bar.FillAmount(), s.fill, 0.03f) << "at " << now << " s";
		}
	}
	EXPECT_EQ(enters, v.enters);
	EXPECT_EQ(exits, v.exits);
	EXPECT_EQ(completions, v.completions);
}

INSTANTIATE_TEST_SUITE_P(Visits, FilledBarTriggerTest, ::testing::ValuesIn(BarVisits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
