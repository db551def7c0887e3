// Level 1 with three trailers, the toilets and the laundry bought, run for ten minutes with a
// scripted player who runs the facilities' errands, cleans, picks up notes and otherwise stands at
// the desk: every guest's visit ends in reasonable time, leavers
// go out by the exit at the far end of the road, and nobody crowds the spawn at the gate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/SaveData/SaveData.h"
#include "game/guests/Customer.h"
#include "game/guests/Room.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 DeskZone{-10, 0, -5.5f};
// Check-in to gone: a 12..18 s sleep, a turn in the toilet queue, one time in three a laundry wash
// (the keeper runs one errand at a time), and the walks between them.
constexpr float VisitSeconds = 200.0f;
constexpr float CrowdRadius = 4.0f; // metres around the spawn point
constexpr size_t MostAtSpawn = 4;   // the queue's three and one just arrived
constexpr float ExitReach = 2.5f;   // the exit counts from 2 m, plus a last step

// Every guest of the run: when it was checked in and left, and where it was last seen.
class VisitWatch {
public:
	VisitWatch(Launch& game, Vec3 spawn) : game(game), spawn(spawn) {}

	void Frame() {
		const double now = game.Get().ScaledTime();
		size_t atSpawn = 0;
		for (Customer* guest : game.Get().FindObjectsOfType<Customer>()) {
			Visit& v = Of(*guest);
			v.last = guest->GetTransform().Position();
			if (guest->isProcessed && !v.checkedIn) v.checkedIn = now;
			atSpawn += Distance(v.last, spawn) < CrowdRadius;
		}
		mostAtSpawn = std::max(mostAtSpawn, atSpawn);
		for (Visit& v : visits)
			if (!v.guest.IsAlive() && !v.gone) v.gone = now;
	}

	struct Visit {
		Handle<Customer> guest;
		Vec3 last;
		std::optional<double> checkedIn, gone;
	};
	std::vector<Visit> visits;
	size_t mostAtSpawn = 0;

private:
	Visit& Of(Customer& guest) {
		for (Visit& v : visits)
			if (v.guest.Get() == &guest) return v;
		visits.push_back({HandleOf(guest), guest.GetTransform().Position(), {}, {}});
		return visits.back();
	}
	Launch& game;
	Vec3 spawn;
};

TEST(LevelOneVisitsTest, WithThreeTrailersEveryVisitEndsAtTheExitAndTheSpawnStaysClear) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 5); // up to trailer 3
	game.LoadTrailerPark();
	std::vector<Room*> trailers;
	for (const char* name : {"Trailer_1", "Trailer_2", "Trailer_3"}) {
		ASSERT_TRUE(game.Shown(name)) << name;
		trailers.push_back(game.Find(name)->GetComponent<Room>());
	}
	const Vec3 spawn = game.FindAny("GuestGate")->GetTransform().Position();
	const Vec3 exit = game.FindAny("GuestExit")->GetTransform().Position();
	ASSERT_GT(Distance(spawn, exit), 20.0f);
	VisitWatch watch(game, spawn);
	KeepTheSite(game, trailers, DeskZone, 600.0, [&] { watch.Frame(); });
	const double stop = game.Get().ScaledTime();

	int checkedIn = 0, left = 0;
	for (const auto& v : watch.visits) {
		if (!v.checkedIn) continue;
		++checkedIn;
		if (v.gone) {
			++left;
			EXPECT_LE(*v.gone - *v.checkedIn, VisitSeconds) << "a visit checked in at " << *v.checkedIn;
			EXPECT_LT(Distance(v.last, exit), ExitReach)
			    << "left at (" << v.last.x << ", " << v.last.z << ")";
		} else {
			EXPECT_LE(stop - *v.checkedIn, VisitSeconds)
			    << "still on the site, checked in at " << *v.checkedIn;
		}
	}
	// Three trailers of two beds, a sleep of ~15 s, the toilets and the laundry, and a clean between
	// stays: dozens of guests, all but the last few gone again.
	EXPECT_GE(checkedIn, 30);
	EXPECT_GE(left, checkedIn * 8 / 10);
	EXPECT_LE(watch.mostAtSpawn, MostAtSpawn);
	ExpectNoUnexpectedLines(game);
}

} // namespace
