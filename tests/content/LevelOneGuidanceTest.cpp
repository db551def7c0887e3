// Level 1 as a new player reads it, headless: the station bars, the guide pointers, where the pay
// zones lie, the fence round the site and the camera shot of each purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/LineSystem/Line.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "game/world/CashSpawner.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 ReceptionZone{-4, 0, -8};
constexpr Vec3 Trailer1Zone{4, 0, -8};

void ExpectNoErrors(Launch& game) {
	for (const auto& line : game.Rt().Log().Lines())
		EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// A footprint on the ground: centre and half sizes along x and z.
struct Footprint {
	std::string what;
	float x, z, halfX, halfZ;
	bool Overlaps(const Footprint& o) const {
		return std::abs(x - o.x) < halfX + o.halfX && std::abs(z - o.z) < halfZ + o.halfZ;
	}
};

Footprint BoxFootprint(std::string what, const BoxCollider& box) {
	const Vec3 centre = box.GetTransform().TransformPoint(box.center);
	const Vec3 scale = box.GetTransform().LossyScale();
	return {std::move(what), centre.x, centre.z, box.size.x * std::abs(scale.x) / 2,
	        box.size.z * std::abs(scale.z) / 2};
}

template <class T> std::vector<T*> AllOf(Launch& game) {
	std::vector<T*> out;
	game.Get().VisitObjects(true, [&](SceneObject& o) {
		if (T* c = o.GetComponent<T>()) out.push_back(c);
		return true;
	});
	return out;
}

// Pays the reception and trailer 1 from the tutorial's leftovers, then waits for a guest at the desk.
void OpenReception(Launch& game) {
	TutorialLeftovers();
	game.LoadTrailerPark();
	game.Teleport(ReceptionZone);
	ASSERT_TRUE(game.RunUntil([&] { return game.Area("Area_Reception").IsPurchased(); }, 15.0f));
	game.Teleport(Trailer1Zone);
	ASSERT_TRUE(game.RunUntil([&] { return game.Area("Area_Trailer_1").IsPurchased(); }, 15.0f));
	Line& line = *game.Find("ReceptionLine")->GetComponent<Line>();
	ASSERT_TRUE(game.RunUntil([&] { return line.HasCustomer(); }, 30.0f));
}

float Fill(const Handle<Ui::Image>& image) {
	return image ? image->FillAmount() : -1.0f;
}

TEST(LevelOneGuidanceTest, StationBarsReadHalfAtHalfTime) {
	Launch game("");
	OpenReception(game);

	// The desk: 3 s per guest, so half the bar at 1.5 s.
	SceneObject& deskObject = *game.Find("Desk");
	DeskTrigger& desk = *deskObject.GetComponent<DeskTrigger>();
	ASSERT_TRUE(desk.fill);
	game.Teleport(deskObject.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return desk.Time() >= desk.processTime / 2; }, 5.0f));
	EXPECT_NEAR(Fill(desk.fill), 0.5f, 0.03f);
	EXPECT_TRUE(desk.paperSound && desk.paperSound->Enabled()) << "the paperwork rustles while the bar fills";
	game.Teleport({0, 0, -12});
	EXPECT_FALSE(desk.paperSound->Enabled());

	// A bed made dirty: its 1 s zone shows half at 0.5 s of cleaning.
	SceneObject& bed = game.Find("Trailer_1")->GetTransform().Find("Bed")->GetObject();
	CleanableObject& cleanable = *bed.GetComponent<CleanableObject>();
	cleanable.UnClean();
	game.Run(0.2f);
	CleanObjectTrigger& zone = *cleanable.cleanObjectTrigger;
	ASSERT_TRUE(zone.image);
	game.Teleport(zone.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return zone.Time() >= zone.timer / 2; }, 3.0f));
	EXPECT_NEAR(Fill(zone.image), 0.5f, 0.05f);
	EXPECT_TRUE(game.RunUntil([&] { return cleanable.IsCleaned(); }, 3.0f));

	// A pay zone half paid reads half full, and its label shows what is still owed.
	game.Teleport({0, 0, -12});
	PurchaseArea& trailer2 = game.Area("Area_Trailer_2");
	SaveData::SetMoney(trailer2.startingPrice / 2.0f);
	game.Teleport(trailer2.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return SaveData::Money() < 1.0f; }, 10.0f));
	game.Run(0.5f);
	EXPECT_EQ(trailer2.Price(), trailer2.startingPrice / 2);
	EXPECT_NEAR(Fill(trailer2.fillImage), 0.5f, 0.01f);
	ASSERT_TRUE(trailer2.priceText);
	EXPECT_EQ(trailer2.priceText->text, std::to_string(trailer2.startingPrice / 2));
	ExpectNoErrors(game);
}

TEST(LevelOneGuidanceTest, TheDeskPointerFollowsTheDeskAtTheScreenEdge) {
	Launch game("");
	OpenReception(game);
	UIPointer* desk = nullptr;
	for (const auto& h : UIPointerManager::Instance().UIPointers)
		if (h && h->pointerName == UIPointerManager::DeskPointer) desk = h.Get();
	ASSERT_NE(desk, nullptr);
	Transform& deskTransform = game.Find("Desk")->GetTransform();
	EXPECT_EQ(desk->target.Get(), &deskTransform) << "the reception's opening aims the pointer at the desk";

	struct Case {
		const char* where;
		Vec3 playerAt;
		bool shown;
	};
	// The desk is at the west end of the row: from the far east it is off the left edge, from
	// the north-east off the lower left; standing beside it, the pointer hides.
	const Case cases[] = {{"far east", {26, 0, -10}, true},
	                      {"north-east", {26, 0, 16}, true},
	                      {"beside the desk", {-8, 0, -10}, false}};
	const int w = game.Get().ScreenWidth(), h = game.Get().ScreenHeight();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.where);
		game.Teleport(c.playerAt);
		game.Run(2.0f); // the camera settles
		ASSERT_TRUE(desk->Object().ActiveSelf()) << "a guest waits and a room is free";
		const Vec3 scale = desk->GetTransform().LocalScale();
		EXPECT_EQ(scale.x > 0.5f, c.shown);
		if (!c.shown) continue;
		const Vec3 at = desk->GetTransform().Position();
		const Vec3 seen = Camera::Main()->WorldToScreenPoint(deskTransform.Position());
		// On the screen's edge, between the screen centre and where the desk would be seen.
		EXPECT_TRUE(at.x <= desk->spacing + 1 || at.x >= w - desk->spacing - 1 ||
		            at.y <= desk->spacing + desk->adHeight + 1 || at.y >= h - desk->spacing - 1);
		const Vec2 toDesk{seen.x - w / 2.0f, seen.y - h / 2.0f}, toPointer{at.x - w / 2.0f, at.y - h / 2.0f};
		EXPECT_GT(toDesk.x * toPointer.x + toDesk.y * toPointer.y, 0.0f)
		    << "the pointer lies toward the desk";
		EXPECT_LT(seen.x, 0.0f) << "the desk is west of the view";
	}
	ExpectNoErrors(game);
}

// Two dozen notes on the desk stay on the counter: three along it, four deep, then a second layer,
// never a row growing across the site.
TEST(LevelOneGuidanceTest, TheDeskPileStaysOnTheCounter) {
	Launch game("");
	OpenReception(game);
	game.Teleport({0, 0, -12});
	SceneObject& desk = *game.Find("Desk");
	desk.GetComponent<CashSpawner>()->CreateCash(24);
	game.Run(3.0f);
	Transform& counter = *desk.GetTransform().Find("Counter");
	const Vec3 centre = counter.Position(), half = counter.LossyScale() * 0.5f;
	const std::vector<SceneObject*> notes = game.LooseNotes();
	ASSERT_EQ(notes.size(), 24u);
	std::set<int> layers;
	for (SceneObject* note : notes) {
		const Vec3 p = note->GetTransform().Position();
		EXPECT_LT(std::abs(p.x - centre.x), half.x) << "x " << p.x;
		EXPECT_LT(std::abs(p.z - centre.z), half.z) << "z " << p.z;
		EXPECT_GE(p.y, centre.y + half.y - 0.01f) << "on top of the counter";
		layers.insert(static_cast<int>(std::round((p.y - (centre.y + half.y)) / 0.07f)));
	}
	EXPECT_EQ(layers.size(), 2u) << "12 notes to a layer";
	ExpectNoErrors(game);
}

// Finishing the fifth or the tenth main task pays 10 gems in five flying tokens; others pay none.
TEST(LevelOneGuidanceTest, GemsArePaidAfterTheFifthAndTheTenthMainTask) {
	const struct {
		int task;
		int gems;
	} cases[] = {{3, 0}, {4, 10}, {9, 10}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.task);
		Launch game("");
		TutorialLeftovers();
		game.LoadTrailerPark();
		game.Run(0.1f); // the watchers start listening
		const int before = SaveData::Gem();
		MiniTaskSystem::Instance().OnMiniTaskComplete.Invoke(c.task);
		game.Run(4.0f); // the tokens reach the counter
		EXPECT_EQ(SaveData::Gem() - before, c.gems);
		ExpectNoErrors(game);
	}
}

// The mini-task hand points at the magnifier once the player has stood still 3 s, and goes as
// soon as they walk.
TEST(LevelOneGuidanceTest, StandingStillBringsTheTaskHandAndWalkingHidesIt) {
	Launch game("");
	OpenReception(game);
	MiniTaskUI& ui = *AllOf<MiniTaskUI>(game).front();
	ASSERT_TRUE(ui.hand);
	game.Teleport({0, 0, -12});
	TestInput::SetStick({1, 0});
	game.Run(0.3f);
	EXPECT_FALSE(ui.hand->ActiveSelf());
	TestInput::SetStick({});
	game.Run(2.5f);
	EXPECT_FALSE(ui.hand->ActiveSelf()) << "not before 3 s";
	game.Run(1.0f);
	EXPECT_TRUE(ui.hand->ActiveSelf());
	TestInput::SetStick({-1, 0});
	game.Run(0.1f);
	EXPECT_FALSE(ui.hand->ActiveSelf());
	TestInput::SetStick({});
	ExpectNoErrors(game);
}

TEST(LevelOneGuidanceTest, NoPayZoneLiesOnAQueueAWorkSpotOrAnotherPayZone) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	std::vector<Footprint> payZones, others;
	for (PurchaseAreaTrigger* trigger : AllOf<PurchaseAreaTrigger>(game))
		payZones.push_back(
		    BoxFootprint(trigger->purchaseArea->Object().Name(), *trigger->GetComponent<BoxCollider>()));
	game.Get().VisitObjects(true, [&](SceneObject& o) {
		// A queued guest stands about half a metre round its point.
		if (o.Name().rfind(Line::LinePointPrefix, 0) == 0) {
			const Vec3 p = o.GetTransform().Position();
			others.push_back(
			    {o.GetTransform().Parent()->GetObject().Name() + "/" + o.Name(), p.x, p.z, 0.5f, 0.5f});
		}
		if (o.GetComponent<CleanObjectTrigger>() || o.GetComponent<DeskTrigger>())
			others.push_back(BoxFootprint(o.GetTransform().Parent()
			                                  ? o.GetTransform().Parent()->GetObject().Name() + "/" + o.Name()
			                                  : o.Name(),
			                              *o.GetComponent<BoxCollider>()));
		return true;
	});
	ASSERT_EQ(payZones.size(), 15u);
	EXPECT_GE(others.size(), 3u + 10u + 1u); // the queue, two zones per trailer, the desk
	for (size_t i = 0; i < payZones.size(); ++i) {
		for (const Footprint& o : others)
			EXPECT_FALSE(payZones[i].Overlaps(o)) << payZones[i].what << " lies on " << o.what;
		for (size_t j = i + 1; j < payZones.size(); ++j)
			EXPECT_FALSE(payZones[i].Overlaps(payZones[j]))
			    << payZones[i].what << " lies on " << payZones[j].what;
	}
}

TEST(LevelOneGuidanceTest, ThePlayerCannotWalkOffTheSiteOrThePracticeLot) {
	struct Lot {
		const char* scene;
		Vec3 start;
		float west, east, south, north; // the fence lines
	};
	const Lot lots[] = {{"TrailerPark", {0, 0, -12}, -30, 30, -14.5f, 20},
	                    {"Tutorial", {-4, 0, -5}, -12, 12, -8, 8}};
	const Vec2 pushes[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.7f, -0.7f}};
	for (const Lot& lot : lots) {
		for (Vec2 push : pushes) {
			SCOPED_TRACE(std::string(lot.scene) + " pushed " + std::to_string(push.x) + "," +
			             std::to_string(push.y));
			Launch game("");
			TutorialLeftovers();
			game.Rt().LoadScene(game.Get().BuildIndexOf(lot.scene));
			game.Teleport(lot.start);
			TestInput::SetStick(push);
			game.Run(15.0f); // far longer than the walk to any fence
			const Vec3 p = game.PlayerPosition();
			TestInput::SetStick({});
			EXPECT_GT(p.x, lot.west);
			EXPECT_LT(p.x, lot.east);
			EXPECT_GT(p.z, lot.south);
			EXPECT_LT(p.z, lot.north);
		}
	}
}

// Each pay zone's camera shot holds the zone and everything its purchase reveals.
TEST(LevelOneGuidanceTest, EachPurchaseCameraLooksAtWhatThePurchaseReveals) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	auto shown = [&] {
		std::set<const SceneObject*> out;
		game.Get().VisitObjects(true, [&](SceneObject& o) {
			if (o.ActiveInHierarchy() && !o.GetTransform().Parent()) out.insert(&o);
			return true;
		});
		return out;
	};
	for (PurchaseArea* area : AllOf<PurchaseArea>(game)) {
		SCOPED_TRACE(area->Object().Name());
		VirtualCamera* cam = area->purchaseCam.Get();
		ASSERT_NE(cam, nullptr);
		ASSERT_TRUE(cam->lookAt);
		// The main camera set where the shot puts it, with the portrait screen of the game.
		Camera& main = *Camera::Main();
		const Vec3 from = cam->GetTransform().Position();
		main.GetTransform().SetPosition(from);
		main.GetTransform().SetRotation(Quat::LookRotation(cam->lookAt->Position() - from));
		auto inShot = [&](Vec3 world) {
			const Vec3 seen = main.WorldToScreenPoint(world);
			return seen.z > 0 && seen.x >= 0 && seen.x <= game.Get().ScreenWidth() && seen.y >= 0 &&
			       seen.y <= game.Get().ScreenHeight();
		};
		EXPECT_TRUE(inShot(area->GetTransform().Position())) << "the zone itself is in the shot";
		const std::set<const SceneObject*> before = shown();
		area->Activate();
		game.Rt().RunFrames(1);
		main.GetTransform().SetPosition(from);
		main.GetTransform().SetRotation(Quat::LookRotation(cam->lookAt->Position() - from));
		int revealed = 0;
		for (const SceneObject* o : shown()) {
			if (before.count(o) || o->GetComponent<Ui::RectTransform>() || o->GetComponent<Customer>())
				continue;
			++revealed;
			EXPECT_TRUE(inShot(o->GetTransform().Position())) << o->Name() << " is outside the shot";
		}
		if (area->Object().Name() != "Area_NextSite") {
			EXPECT_GT(revealed, 0);
		}
	}
}

} // namespace
