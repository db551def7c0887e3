// Level 1 with the chain bought up to the laundry (reception, two trailers, the toilets and the
// laundry corner), run for ten minutes with a scripted player who keeps the toilets in paper and
// clean, carries the guests' laundry through the washer and back, cleans the trailers and picks up
// notes: guests use the toilets and get their laundry back, nobody stands stuck, and the wallet
// holds exactly what the notes, the laundry tokens and the task rewards brought in.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/framework/SaveData/SaveData.h"
#include "game/guests/Customer.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Room.h"
#include "game/guests/Toilet.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 DeskZone{-10, 0, -5.5f};
constexpr Vec3 AwayFromEverything{0, 0, -13};
constexpr double StuckSeconds = 60.0;
constexpr float NoteValue = 5.0f;

// Every guest's facility uses and whether it ever stood still for a minute while neither queued
// nor using a facility.
class FacilityWatch {
public:
	explicit FacilityWatch(Launch& game) : game(game) {
		for (Toilet* t : game.Get().FindObjectsOfType<Toilet>())
			holders[t] = {};
	}

	void Frame() {
		const double now = game.Get().ScaledTime();
		for (auto& [toilet, holder] : holders) {
			SceneObject* now_holder = toilet->prisoner.Get();
			if (holder.IsAlive() && now_holder != holder.Get()) ++toiletUses;
			holder = now_holder ? now_holder->GetHandle() : Handle<SceneObject>();
		}
		for (Customer* guest : game.Get().FindObjectsOfType<Customer>()) {
			Guest& g = Of(*guest, now);
			if (g.inLaundry && !guest->isLaundryProcessing) ++laundries;
			g.inLaundry = guest->isLaundryProcessing;
			const Vec3 at = guest->GetTransform().Position();
			if (Distance(at, g.last) > 0.05f || Busy(*guest)) {
				g.last = at;
				g.since = now;
			} else if (now - g.since > StuckSeconds && !g.reported) {
				g.reported = true;
				stuck.push_back(guest->GetObject().Name() + " still at (" + std::to_string(at.x) + ", " +
				                std::to_string(at.z) + ")");
			}
		}
	}

	int toiletUses = 0, laundries = 0;
	std::vector<std::string> stuck;

private:
	struct Guest {
		Handle<SceneObject> who;
		Vec3 last;
		double since;
		bool inLaundry = false, reported = false;
	};
	bool Busy(const Customer& guest) const {
		if (guest.isLaundryProcessing) return true;
		for (const auto& [toilet, holder] : holders)
			if (holder.Get() == &guest.GetObject()) return true;
		for (Line* line : game.Get().FindObjectsOfType<Line>())
			for (const auto& c : line->Customers())
				if (c.Get() == &guest.GetObject()) return true;
		return false;
	}
	Guest& Of(Customer& guest, double now) {
		for (Guest& g : guests)
			if (g.who.Get() == &guest.GetObject()) return g;
		guests.push_back({guest.GetObject().GetHandle(), guest.GetTransform().Position(), now});
		return guests.back();
	}
	Launch& game;
	std::map<Toilet*, Handle<SceneObject>> holders;
	std::vector<Guest> guests;
};

TEST(LevelOneFacilitiesTest, GuestsUseTheToiletsAndGetTheirLaundryBackAndEveryPaymentLandsOnce) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 4); // up to the laundry
	game.LoadTrailerPark();
	for (const char* name : {"ToiletRoom", "PaperShelf", "LaundryCorner", "TrashBin"})
		ASSERT_TRUE(game.Shown(name)) << name;
	std::vector<Room*> trailers;
	for (const char* name : {"Trailer_1", "Trailer_2"})
		trailers.push_back(game.Find(name)->GetComponent<Room>());
	FacilityWatch watch(game);
	auto& notes = game.Rt().Create("NoteCounter").AddComponent<NoteCounter>();
	const float startMoney = SaveData::Money();
	// The panel claims each finished task by itself a moment later: its reward is on record here.
	float rewards = 0;
	MiniTaskSystem& tasks = MiniTaskSystem::Instance();
	tasks.OnMiniTaskComplete.AddListener([&](int) {
		if (const MiniTask* t = tasks.ActiveMiniTask(); t && t->miniTaskSO)
			rewards += static_cast<float>(t->miniTaskSO->reward);
	});

	KeepTheSite(game, trailers, DeskZone, 600.0, [&] { watch.Frame(); });
	game.Teleport(AwayFromEverything);
	for (int i = 0; i < 300; ++i) { // the last claim is made and the tokens in flight land
		game.Rt().RunFrames(1);
		watch.Frame();
	}

	EXPECT_TRUE(watch.stuck.empty()) << watch.stuck.front();
	EXPECT_GE(watch.toiletUses, 10);
	EXPECT_GE(watch.laundries, 3);
	// Nothing is bought on the way: the wallet grew by the notes touched, the three 5-money tokens of
	// each laundry brought back and the task rewards, nothing paid twice and nothing lost.
	EXPECT_FLOAT_EQ(SaveData::Money() - startMoney,
	                NoteValue * static_cast<float>(notes.collected) +
	                    Customer::LaundryMoney * static_cast<float>(watch.laundries) + rewards);
	ExpectNoUnexpectedLines(game);
}

} // namespace
