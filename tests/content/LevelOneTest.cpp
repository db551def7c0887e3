// Level 1 end to end, headless, with a scripted player: the first purchases from the tutorial's
// leftover money, the first guest checked in and paid for, and the site as the player left it after
// a relaunch on the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Room.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 ReceptionZone{-4, 0, -8};
constexpr Vec3 Trailer1Zone{4, 0, -8};
constexpr Vec3 DeskZone{-10, 0, -5.5f};
constexpr Vec3 AwayFromEverything{0, 0, -14};

TEST(LevelOneTest, FirstPurchasesFirstGuestAndARelaunchKeepTheSite) {
	TempDataDir data;
	ASSERT_FALSE(data.Path().empty());
	{
		Launch game(data.Path());
		TutorialLeftovers();
		game.LoadTrailerPark();
		ASSERT_EQ(game.Get().ActiveScene().Name(), "TrailerPark");
		PurchaseArea& reception = game.Area("Area_Reception");
		PurchaseArea& trailer1 = game.Area("Area_Trailer_1");
		PurchaseArea& trailer2 = game.Area("Area_Trailer_2");
		EXPECT_TRUE(reception.Object().ActiveInHierarchy());
		EXPECT_TRUE(trailer1.Object().ActiveInHierarchy());
		EXPECT_FALSE(trailer2.Object().ActiveInHierarchy());
		EXPECT_FALSE(game.Shown("Desk"));
		EXPECT_FALSE(game.Shown("Trailer_1"));

		// Walk to the reception's pay zone and stand there until it is paid.
		ASSERT_TRUE(game.WalkTo(ReceptionZone));
		ASSERT_TRUE(game.RunUntil([&] { return reception.IsPurchased(); }, 15.0f))
		    << "price left " << reception.Price();
		EXPECT_FLOAT_EQ(SaveData::Money(), 60.0f);
		EXPECT_TRUE(game.Shown("Desk"));
		EXPECT_TRUE(game.Shown("ReceptionLine"));
		Line& line = *game.Find("ReceptionLine")->GetComponent<Line>();
		// Guests come to the queue within 3 s of the opening.
		EXPECT_TRUE(game.RunUntil([&] { return line.Count() > 0; }, 3.0f));

		ASSERT_TRUE(game.WalkTo(Trailer1Zone));
		ASSERT_TRUE(game.RunUntil([&] { return trailer1.IsPurchased(); }, 20.0f))
		    << "price left " << trailer1.Price();
		// Every coin went into the two prices, none more.
		EXPECT_FLOAT_EQ(SaveData::Money(), 0.0f);
		EXPECT_EQ(reception.Price(), 0);
		EXPECT_EQ(trailer1.Price(), 0);
		EXPECT_TRUE(game.Shown("Trailer_1"));
		EXPECT_TRUE(trailer2.Object().ActiveInHierarchy());
		EXPECT_EQ(PurchaseManager::Instance().currentPurchaseIndex, 1);

		// At the desk until the head guest is checked in: ten notes land on the pile, and the guest
		// takes a place in trailer 1.
		// Set down inside the zone at once, so the bar's 3 s count from here.
		game.Teleport(DeskZone);
		const double atDesk = game.Get().ScaledTime();
		ASSERT_TRUE(game.RunUntil([&] { return game.LooseNotes().size() >= 10; }, 20.0f));
		EXPECT_GE(game.Get().ScaledTime() - atDesk, 3.0 - 0.1);
		game.Teleport(AwayFromEverything); // the guest hears of its check-in a frame later
		Room& room = *game.Find("Trailer_1")->GetComponent<Room>();
		EXPECT_EQ(room.Customers().size(), 1u);
		EXPECT_EQ(game.LooseNotes().size(), 10u);
		game.CollectNotes();
		game.Teleport(AwayFromEverything);
		game.Run(3.0f); // the tokens fly to the counter
		EXPECT_TRUE(game.LooseNotes().empty());
		EXPECT_FLOAT_EQ(SaveData::Money(), 50.0f);
		ExpectNoUnexpectedLines(game);
	}
	// The game closed; open it again on the same folder.
	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(0.1f);
	EXPECT_EQ(PurchaseManager::Instance().currentPurchaseIndex, 1);
	EXPECT_TRUE(again.Area("Area_Reception").IsPurchased());
	EXPECT_TRUE(again.Area("Area_Trailer_1").IsPurchased());
	EXPECT_FALSE(again.Area("Area_Reception").Object().ActiveInHierarchy());
	EXPECT_TRUE(again.Area("Area_Trailer_2").Object().ActiveInHierarchy());
	EXPECT_EQ(again.Area("Area_Trailer_2").Price(), 120);
	EXPECT_TRUE(again.Shown("Desk"));
	EXPECT_TRUE(again.Shown("Trailer_1"));
	EXPECT_FALSE(again.Shown("Trailer_2"));
	EXPECT_FLOAT_EQ(SaveData::Money(), 50.0f);
	EXPECT_TRUE(SaveData::IsTutorialFinished());
	ExpectNoUnexpectedLines(again);
}

// Every guest of a run, watched each frame: how long it has stood still outside the queue and its
// bed, how long it held its bed, and whether it left the room dirty.
class GuestWatch {
public:
	static constexpr float StuckSeconds = 60.0f;
	static constexpr float MovedMetres = 0.05f;

	GuestWatch(Launch& game, Line& line, Room& room) : game(game), line(line), room(room) {}

	void Frame() {
		const double now = game.Get().ScaledTime();
		for (Customer* guest : game.Get().FindObjectsOfType<Customer>()) {
			Watched& w = Of(*guest, now);
			const Vec3 p = guest->GetTransform().Position();
			const bool queued = std::count(line.Customers().begin(), line.Customers().end(),
			                               guest->GetObject().GetHandle()) > 0;
			const bool inBed = guest->PlaceIndex().has_value();
			if (queued || inBed || Distance(p, w.anchor) > MovedMetres) {
				w.anchor = p;
				w.stillSince = now;
			}
			if (now - w.stillSince > StuckSeconds && !w.reported) {
				w.reported = true;
				stuck.push_back(guest->GetObject().Name() + " still since " + std::to_string(w.stillSince));
			}
			w.processed = w.processed || guest->isProcessed;
			if (inBed && !w.bedSince) w.bedSince = now;
			if (!inBed && w.bedSince && !w.leftBed) {
				w.leftBed = true;
				stays.push_back(static_cast<float>(now - *w.bedSince));
				if (!room.IsCleaned()) ++leftDirty;
			}
		}
		maxInRoom = std::max(maxInRoom, room.Customers().size());
		// A guest gone after its check-in has finished its visit.
		for (Watched& w : watched)
			if (!w.guest.IsAlive() && w.processed && !w.gone) {
				w.gone = true;
				++departed;
			}
	}
	int CheckedIn() const {
		return static_cast<int>(
		    std::count_if(watched.begin(), watched.end(), [](const Watched& w) { return w.processed; }));
	}

	std::vector<std::string> stuck;
	std::vector<float> stays; // seconds from taking a bed to leaving it
	int leftDirty = 0, departed = 0;
	size_t maxInRoom = 0;

private:
	struct Watched {
		Handle<Customer> guest;
		Vec3 anchor;
		double stillSince = 0;
		std::optional<double> bedSince;
		bool processed = false, leftBed = false, gone = false, reported = false;
	};
	Watched& Of(Customer& guest, double now) {
		for (Watched& w : watched)
			if (w.guest.Get() == &guest) return w;
		watched.push_back(
		    {HandleOf(guest), guest.GetTransform().Position(), now, {}, false, false, false, false});
		return watched.back();
	}
	Launch& game;
	Line& line;
	Room& room;
	std::vector<Watched> watched;
};

// Ten minutes of the site with the reception and trailer 1 bought: the scripted player cleans
// the trailer whenever it is dirty, picks up any notes, and otherwise stands at the desk. Every
// guest that came in either finished its visit or is still in a state that moves on.
TEST(LevelOneTest, TenMinutesOfGuestsCheckInSleepLeaveDirtyAndNobodyIsStuck) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 1); // the reception and trailer 1 bought
	game.LoadTrailerPark();
	ASSERT_TRUE(game.Shown("Desk"));
	ASSERT_TRUE(game.Shown("Trailer_1"));
	Line& line = *game.Find("ReceptionLine")->GetComponent<Line>();
	Room& room = *game.Find("Trailer_1")->GetComponent<Room>();
	ASSERT_EQ(room.Cleanables().size(), 2u); // the bed and the rug
	GuestWatch watch(game, line, room);
	auto& notes = game.Rt().Create("NoteCounter").AddComponent<NoteCounter>();
	auto frame = [&] { watch.Frame(); };
	const int cleaned = KeepTheSite(game, {&room}, DeskZone, 600.0, frame);
	game.Teleport(AwayFromEverything);
	for (int i = 0; i < 150; ++i) { // tokens in flight land
		game.Rt().RunFrames(1);
		watch.Frame();
	}

	EXPECT_TRUE(watch.stuck.empty()) << watch.stuck.front();
	const int checkedIn = watch.CheckedIn();
	// One trailer of two beds, a guest every ~15 s of sleep and a clean between: dozens in ten minutes.
	EXPECT_GE(checkedIn, 20);
	EXPECT_GE(watch.departed, checkedIn - 3); // at most two in bed and one on its way out
	EXPECT_EQ(watch.maxInRoom, 2u);
	EXPECT_EQ(watch.leftDirty, static_cast<int>(watch.stays.size()));
	// Bed and rug are cleaned after every departure, except that two guests leaving before the player
	// gets there share one cleaning of both.
	EXPECT_GE(cleaned, static_cast<int>(watch.stays.size()));
	for (float stay : watch.stays) {
		EXPECT_GE(stay, 12.0f); // 12..18 s asleep, plus the walk onto and off the bed
		EXPECT_LE(stay, 30.0f);
	}
	// Every note the desk laid was collected or is still on the pile (the wallet also holds the
	// mini-task rewards, so the notes are counted where they are touched).
	EXPECT_EQ(notes.collected + static_cast<int>(game.LooseNotes().size()), 10 * checkedIn);
	EXPECT_GE(SaveData::Money(), 5.0f * static_cast<float>(notes.collected));
	ExpectNoUnexpectedLines(game);
}

} // namespace
