// Level 1 with the chain bought through the food truck, run with a scripted player who keeps the
// baths stocked with towels, serves at the counter, carries meal trays to the seated guests, cleans
// and picks up the money: guests bathe and eat and pay, nobody stands stuck, and the wallet holds
// exactly what the notes and the tokens brought. A second run never brings a tray: the seated
// guests leave unpaid after a minute and take the food bubble and the "Food" pointer with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "game/framework/AudioRandomizer.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/CafeteriaSystem/FoodDesk.h"
#include "game/guests/CafeteriaSystem/Meal.h"
#include "game/guests/CafeteriaSystem/Order.h"
#include "game/guests/CafeteriaSystem/OrderPiece.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/Door.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Room.h"
#include "game/guests/Toilet.h"
#include "game/presentation/UIPointer.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 DeskZone{-10, 0, -5.5f};
constexpr Vec3 Away{0, 0, -14};
constexpr int ThroughTheFoodTruck = 7;
constexpr float NoteWorth = 5.0f; // every pile's note at income level 1
constexpr float MealTokens = 15.0f;

// The facilities of the run, found once the scene is up.
struct Site {
	explicit Site(Launch& game)
	    : bathroom(*game.Find("Bathhouse")->GetComponent<Bathroom>()),
	      truck(*game.Find("FoodTruck")->GetComponent<Cafeteria>()),
	      bathLine(*game.Find("BathLine")->GetComponent<Line>()),
	      foodLine(*game.Find("FoodLine")->GetComponent<Line>()),
	      receptionLine(*game.Find("ReceptionLine")->GetComponent<Line>()),
	      stoveOutput(*game.Find("StoveOutput")->GetComponent<Tray>()) {
		for (const char* name : {"Trailer_1", "Trailer_2", "Trailer_3"})
			rooms.push_back(game.Find(name)->GetComponent<Room>());
		// Fixed parts of the site: looked up once, not every frame.
		lines = game.Get().FindObjectsOfType<Line>();
		toilets = game.Get().FindObjectsOfType<Toilet>();
	}
	std::vector<CleanableObject*> Dirty() const {
		std::vector<CleanableObject*> dirty;
		auto add = [&](CleanableObject* c) {
			if (c && !c->IsCleaned()) dirty.push_back(c);
		};
		for (Room* room : rooms)
			for (const auto& c : room->Cleanables())
				add(c.Get());
		for (const auto& b : bathroom.baths)
			add(b->cleanableObject.Get());
		for (const auto& c : truck.chairs)
			add(c->cleanableObject.Get());
		for (Toilet* toilet : toilets)
			add(toilet->cleanableObject.Get());
		return dirty;
	}
	Bathroom& bathroom;
	Cafeteria& truck;
	Line& bathLine;
	Line& foodLine;
	Line& receptionLine;
	Tray& stoveOutput;
	std::vector<Room*> rooms;
	std::vector<Line*> lines; // the toilets' queue as well
	std::vector<Toilet*> toilets;
};

// Each guest of the run, watched every frame: the needs it finished, how long it stood still
// while neither queued nor holding a room, a bath or a chair.
class Watch {
public:
	static constexpr float StuckSeconds = 60.0f;
	static constexpr int DiscoverEveryFrames = 10;

	Watch(Launch& game, Site& site) : game(game), site(site) {}

	void Frame() {
		const double now = game.Get().ScaledTime();
		const std::set<const SceneObject*> held = Held();
		// New guests are looked for every few frames (each walks in from the gate long before it
		// does anything); the known ones are watched every frame.
		if (frame++ % DiscoverEveryFrames == 0) {
			std::erase_if(seen, [](const Seen& s) { return !s.guest.IsAlive(); });
			for (Customer* guest : game.Get().FindObjectsOfType<Customer>())
				Of(*guest);
		}
		for (Seen& s : seen) {
			Customer* guest = s.guest.Get();
			if (!guest) continue;
			const Vec3 p = guest->GetTransform().Position();
			const std::string state = guest->fsmOwner->CurrentStateName();
			if (!s.state.empty() && s.state != state) finished.insert(s.state);
			s.state = state;
			if (s.inLaundry && !guest->isLaundryProcessing) ++laundries;
			s.inLaundry = guest->isLaundryProcessing;
			if (Distance(p, s.at) > 0.05f || Busy(*guest, held)) {
				s.at = p;
				s.since = now;
			}
			longestStill = std::max(longestStill, now - s.since);
		}
		sitSince.resize(site.truck.chairs.size());
		for (size_t i = 0; i < site.truck.chairs.size(); ++i) {
			const Chair& chair = *site.truck.chairs[i];
			if (!chair.isSitted) sitSince[i] = now;
		}
		for (const auto& c : site.truck.chairs)
			if (c->HasTray() && std::ranges::find(trays, c->resourceTabledot) == trays.end()) {
				trays.push_back(c->resourceTabledot);
				++delivered;
				servedTwice += std::ranges::find(fed, c->customer) != fed.end();
				fed.push_back(c->customer);
				const Meal* meal = c->resourceTabledot->GetComponent<Meal>();
				int dishes = 0;
				for (const auto& dish : meal ? meal->meals : std::vector<Handle<SceneObject>>{})
					dishes += dish.IsAlive() && dish->ActiveSelf();
				traysWithoutOneDish += dishes != 1;
			}
	}

	std::set<std::string> finished; // need states some guest has left
	double longestStill = 0;
	int delivered = 0;
	int servedTwice = 0;          // a guest given a second tray
	int traysWithoutOneDish = 0;  // every tray carries exactly one dish
	int laundries = 0;            // clean laundry handed back, 15 in tokens each
	std::vector<double> sitSince; // per chair: when its guest sat down (now while nobody sits)

private:
	struct Seen {
		Handle<Customer> guest;
		Vec3 at;
		double since = 0;
		std::string state;
		bool inLaundry = false;
	};
	// Every guest queued or holding a toilet, a bath or a chair this frame.
	std::set<const SceneObject*> Held() const {
		std::set<const SceneObject*> held;
		for (const Line* line : site.lines)
			for (const auto& h : line->Customers())
				held.insert(h.Get());
		for (const Toilet* toilet : site.toilets)
			held.insert(toilet->prisoner.Get());
		for (const auto& b : site.bathroom.baths)
			held.insert(b->prisoner.Get());
		for (const auto& c : site.truck.chairs)
			held.insert(c->customer.Get());
		held.erase(nullptr);
		return held;
	}
	static bool Busy(const Customer& guest, const std::set<const SceneObject*>& held) {
		if (guest.isLaundryProcessing) return true; // waiting for its laundry to come back
		if (held.contains(&guest.GetObject())) return true;
		const Room* room = guest.room.Get();
		return room && guest.PlaceIndex().has_value() && guest.fsmOwner->CurrentStateName() == "sleep";
	}
	Launch& game;
	Site& site;
	Seen& Of(Customer& guest) {
		for (Seen& s : seen)
			if (s.guest.Get() == &guest) return s;
		seen.push_back({HandleOf(guest), guest.GetTransform().Position(), game.Get().ScaledTime(), {}});
		return seen.back();
	}
	std::vector<Seen> seen;
	long frame = 0;
	std::vector<Handle<SceneObject>> trays;
	std::vector<Handle<SceneObject>> fed; // the guest each tray went to
};

// The scripted keeper: one errand per pass, most urgent first.
class Keeper {
public:
	Keeper(Launch& game, Site& site, Watch& watch, bool bringsTrays)
	    : game(game), site(site), watch(watch), bringsTrays(bringsTrays),
	      towel(Assets<ResourceSO>::Find("towel")), meal(Assets<ResourceSO>::Find("meal_tray")) {}

	void Run(double seconds) {
		const double end = game.Get().ScaledTime() + seconds;
		while (game.Get().ScaledTime() < end)
			Pass();
	}

private:
	void Frames(int n) {
		for (int i = 0; i < n; ++i) {
			game.Rt().RunFrames(1);
			watch.Frame();
		}
	}
	void SetDown(Vec3 at) {
		game.Teleport({at.x, 0, at.z});
		watch.Frame();
	}
	// Off the last zone first, so the next one sees the player come in.
	void StepInto(Vec3 at, int frames) {
		SetDown(Away);
		SetDown(at);
		Frames(frames);
	}
	Stackpack& Stack() { return *game.ThePlayer().stackpack; }
	int Carried(const ResourceSO* kind) {
		int n = 0;
		for (const auto& h : Stack().ResourceStack())
			n += h.IsAlive() && h->data == kind;
		return n;
	}

	void Pass() {
		// The toilets and the laundry corner are open too: their errands come first.
		const StandUntil standUntil = [&](Vec3 at, int maxFrames, const std::function<bool()>& done) {
			SetDown(Away);
			SetDown(at);
			for (int i = 0; i < maxFrames && !done(); ++i)
				Frames(1);
		};
		if (KeepFacilities(game, standUntil)) return;
		if (std::vector<CleanableObject*> dirty = site.Dirty(); !dirty.empty()) {
			StepInto(dirty.front()->cleanObjectTrigger->GetTransform().Position(), 60);
			return;
		}
		for (const auto& b : site.bathroom.baths)
			if (!b->HasTowel() && b->towelCollider->Enabled()) {
				if (Carried(towel) == 0) StepInto(game.Find("TowelShelf")->GetTransform().Position(), 60);
				if (Carried(towel) > 0) StepInto(b->towelCollider->GetTransform().Position(), 15);
				return;
			}
		if (bringsTrays)
			for (const auto& c : site.truck.chairs)
				if (c->isSitted && !c->HasTray()) {
					if (Carried(meal) == 0 && site.stoveOutput.Count() > 0)
						StepInto(game.Find("StoveOutputZone")->GetTransform().Position(), 50);
					if (Carried(meal) > 0)
						StepInto(c->GetTransform().Position(), 15);
					else
						Frames(25);
					return;
				}
		if (site.foodLine.HasCustomer() && site.truck.HasAvailableChair()) {
			StepInto(game.Find("CounterZone")->GetTransform().Position(), 160);
			return;
		}
		if (!game.LooseNotes().empty()) {
			std::vector<Vec3> spots;
			for (SceneObject* note : game.LooseNotes())
				spots.push_back(note->GetTransform().Position());
			for (Vec3 at : spots)
				SetDown(at);
			return;
		}
		SetDown(DeskZone);
		Frames(25);
	}

	Launch& game;
	Site& site;
	Watch& watch;
	bool bringsTrays;
	const ResourceSO* towel;
	const ResourceSO* meal;
};

void OpenThroughTheFoodTruck(Launch& game) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, ThroughTheFoodTruck);
	game.LoadTrailerPark();
}

bool FoodPointerShown() {
	for (const auto& h : UIPointerManager::Instance().UIPointers)
		if (h->pointerName == UIPointerManager::FoodPointer && h->Object().ActiveSelf()) return true;
	return false;
}

TEST(LevelOneBathAndFoodTest, GuestsBatheAndEatNobodyIsStuckAndEveryCoinIsAccountedFor) {
	Launch game("");
	OpenThroughTheFoodTruck(game);
	game.Run(0.1f); // the revealed chairs register at their first frame
	for (const char* name :
	     {"Bathhouse", "TowelShelf", "BathPile", "FoodTruck", "FoodLine", "Kitchen", "FoodPile"})
		ASSERT_TRUE(game.Shown(name)) << name;
	Site site(game);
	ASSERT_EQ(site.truck.chairs.size(), 4u);
	// The toilet room and the bathhouse have their doors, opening for the player and the staff.
	for (const char* building : {"ToiletRoom", "Bathhouse"}) {
		std::vector<Door*> doors;
		for (Door* door : game.Get().FindObjectsOfType<Door>())
			for (Transform* t = &door->GetTransform(); t; t = t->Parent())
				if (t->GetObject().Name() == building) doors.push_back(door);
		ASSERT_EQ(doors.size(), 1u) << building;
		EXPECT_EQ(doors[0]->doors.size(), 3u) << building;
		EXPECT_EQ(doors[0]->tags,
		          (std::vector<std::string>{"Player", "Receptionist", "Cleaner", "Processor"}))
		    << building;
	}
	// A guest sitting down on a toilet is heard flushing.
	for (const Toilet* toilet : site.toilets) {
		const AudioRandomizer* flush = toilet->toiletSound.Get();
		ASSERT_NE(flush, nullptr);
		EXPECT_EQ(flush->clips, (std::vector{AudioClip::Get("flush")}));
	}
	// The food tasks of the chain wait on the truck, whose chairs count their steps.
	int foodTasks = 0;
	for (const MiniTask& task : MiniTaskSystem::Instance().miniTasks)
		if (task.miniTaskSO && task.miniTaskSO->taskName == Chair::GiveFoodStep) {
			++foodTasks;
			EXPECT_TRUE(task.HasStation());
		}
	EXPECT_EQ(foodTasks, 2);
	auto& counter = game.Find("Player")->AddComponent<NoteCounter>();
	const float startMoney = SaveData::Money();
	// A finished task is claimed by itself 3 s later and pays its reward in tokens.
	float rewards = 0;
	MiniTaskSystem& tasks = MiniTaskSystem::Instance();
	tasks.OnMiniTaskComplete.AddListener([&](int) {
		if (MiniTask* task = tasks.ActiveMiniTask(); task && task->miniTaskSO)
			rewards += static_cast<float>(task->miniTaskSO->reward);
	});
	Watch watch(game, site);
	Keeper(game, site, watch, true).Run(600.0);
	// The last claim is made and the last tokens land.
	game.Teleport(Away);
	game.Run(8.0f);

	for (const char* need : {"sleep", "laundry", "toilet", "bath", "food"})
		EXPECT_TRUE(watch.finished.contains(need)) << need;
	EXPECT_GT(watch.delivered, 0);
	EXPECT_EQ(watch.servedTwice, 0);
	EXPECT_EQ(watch.traysWithoutOneDish, 0);
	// The bubbles order one meal; a table place is clear for the next meal exactly while clean.
	for (const auto& chair : site.truck.chairs) {
		const OrderPiece* piece =
		    chair->needFoodCanvas->GetComponent<Order>()->orderTypes[0].orderPiece.Get();
		EXPECT_EQ(piece->countText->GetText(), "x1");
		EXPECT_EQ(chair->cleanableObject->GetComponent<FoodDesk>()->IsAvailable(),
		          chair->cleanableObject->IsCleaned());
	}
	EXPECT_LT(watch.longestStill, Watch::StuckSeconds);
	EXPECT_FLOAT_EQ(SaveData::Money(), startMoney + NoteWorth * static_cast<float>(counter.collected) +
	                                       MealTokens * static_cast<float>(watch.delivered) +
	                                       Customer::LaundryMoney * static_cast<float>(watch.laundries) +
	                                       rewards);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneBathAndFoodTest, AGuestWhoseTrayNeverComesLeavesUnpaidAfterAMinuteAndFreesTheChair) {
	Launch game("");
	OpenThroughTheFoodTruck(game);
	game.Run(0.1f);
	Site site(game);
	Watch watch(game, site);
	Keeper keeper(game, site, watch, false);
	Chair* seated = nullptr;
	size_t index = 0;
	for (double t = 0; t < 300.0 && !seated; t = game.Get().ScaledTime()) {
		keeper.Run(1.0);
		for (size_t i = 0; i < site.truck.chairs.size() && !seated; ++i)
			if (site.truck.chairs[i]->isSitted) seated = site.truck.chairs[index = i].Get();
	}
	ASSERT_NE(seated, nullptr) << "nobody sat down in five minutes";
	EXPECT_TRUE(FoodPointerShown());
	EXPECT_TRUE(seated->needFoodCanvas->ActiveSelf());
	const Handle<SceneObject> guest = seated->customer;
	const double sat = watch.sitSince[index];
	game.Teleport(Away);
	ASSERT_TRUE(game.RunUntil([&] { return seated->customer.Get() != guest.Get(); }, 70.0f));
	EXPECT_GE(game.Get().ScaledTime() - sat, 60.0 - 0.1);
	game.Run(0.5f);
	EXPECT_FALSE(seated->isSitted);
	EXPECT_FALSE(seated->isCleaned);
	EXPECT_FALSE(seated->needFoodCanvas->ActiveSelf());
	EXPECT_FALSE(seated->HasTray());
	EXPECT_EQ(FoodPointerShown(), !site.truck.AllIsAvailable());
	EXPECT_EQ(watch.delivered, 0);
	ExpectNoUnexpectedLines(game);
}

} // namespace
