// Level 1 with the car park and the security office bought: the traffic of the car park over ten
// minutes, and a scripted theft at two cars, one unseen and one in an officer's view.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/spline/SplineFollower.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CCTVSystem/AlertButton.h"
#include "game/guests/CCTVSystem/Button3D.h"
#include "game/guests/CCTVSystem/CCTVSystem.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CarSystem/CarParkManager.h"
#include "game/guests/CarSystem/CustomerCar.h"
#include "game/guests/CarSystem/Horn.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/PoliceSystem/CarThiefTrigger.h"
#include "game/guests/PoliceSystem/Police.h"
#include "game/presentation/UIPointer.h"
#include "game/presentation/UIPointerManager.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr int ThroughTheSecurityOffice = 12;
constexpr Vec3 Away{0, 0, -14};
constexpr Vec3 InTheCarPark{21, 0, 13}; // on the lot's south edge, clear of the bays
constexpr float StuckSeconds = 20.0f;   // a moving car standing longer than this is stuck

void OpenThroughTheSecurityOffice(Launch& game) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, ThroughTheSecurityOffice);
	game.LoadTrailerPark();
	game.Run(0.1f);
}

// Each car's time standing while not parked, and the spots it held.
struct TrafficWatch {
	std::map<const CustomerCar*, std::pair<Vec3, float>> still;
	float longestStill = 0;
	int parked = 0, left = 0;
	std::map<const CustomerCar*, bool> seenParked;
	int heldByAbsentCar = 0;

	void Look(float dt) {
		std::vector<CustomerCar*> cars = FindObjectsOfType<CustomerCar>();
		for (CustomerCar* car : cars) {
			const Vec3 at = car->GetTransform().Position();
			const bool waitingParked = car->atPark && car->tracer->FollowSpeed() == 0.0f;
			auto& [last, seconds] = still[car];
			seconds = (waitingParked || (at - last).Magnitude() > 0.01f) ? 0.0f : seconds + dt;
			last = at;
			longestStill = std::max(longestStill, seconds);
			if (car->atPark && !seenParked[car]) {
				seenParked[car] = true;
				++parked;
			}
		}
		// A reserved spot belongs to a car that is still on its way in or parked.
		for (const auto& spotHandle : CarParkManager::Instance().carParks) {
			const CarPark* spot = spotHandle.Get();
			if (!spot || !spot->isOccupied) continue;
			bool holder = false;
			for (CustomerCar* car : cars)
				holder = holder || (car->carPark.Get() == spot && car->tracer->FollowSpeed() >= 0.0f);
			if (!holder) ++heldByAbsentCar;
		}
		for (auto it = still.begin(); it != still.end();) {
			if (std::find(cars.begin(), cars.end(), it->first) == cars.end()) {
				if (seenParked[it->first]) ++left;
				seenParked.erase(it->first);
				it = still.erase(it);
			} else {
				++it;
			}
		}
	}
};

TEST(LevelOneCarParkTest, CarsParkAndLeaveForTenMinutesWithNoneStuckAndNoSpotHeldByAGoneCar) {
	Launch game("");
	OpenThroughTheSecurityOffice(game);
	for (const char* name : {"CarPark_1", "CarPark_2", "CarPark_3", "Police_1", "Police_2", "SecurityOffice"})
		ASSERT_TRUE(game.Shown(name)) << name;
	game.Teleport(Away);
	TrafficWatch watch;
	// A car the full car park stops at the gate honks, and the honk is heard.
	const AudioSource& horn = *game.Find("CarParkGate")->GetComponent<Horn>()->audioSource;
	int honks = 0;
	bool honking = false;
	constexpr int FramesPerLook = 5;
	for (int frame = 0; frame < 600 * 50; frame += FramesPerLook) {
		game.Rt().RunFrames(FramesPerLook);
		watch.Look(0.02f * FramesPerLook);
		honks += horn.IsPlaying() && !honking;
		honking = horn.IsPlaying();
	}
	EXPECT_GT(honks, 0);
	EXPECT_TRUE(horn.clip && horn.clip->Length() > 0.0f);
	EXPECT_LT(watch.longestStill, StuckSeconds);
	EXPECT_EQ(watch.heldByAbsentCar, 0);
	// A car every 5 s while a spot is free, each parked 5-15 s and more while the gate is held:
	// dozens of trips in ten minutes.
	EXPECT_GT(watch.parked, 30);
	EXPECT_GT(watch.left, 30);
	// The car park's side of the dirt spots has been spawning since the car park opened.
	EXPECT_EQ(CleanAreaManager::Instance().currentCleanArea, CleanAreaManager::Instance().maxCleanArea);
	EXPECT_EQ(CleanAreaManager::Instance().cleanAreaPresets.size(), 14u); // both lists, both areas bought
	ExpectNoUnexpectedLines(game);
}

CustomerCar* ParkedCar(const CustomerCar* other) {
	for (CustomerCar* car : FindObjectsOfType<CustomerCar>())
		if (car != other && car->atPark && car->interactionAreaCanvas.Get() &&
		    car->interactionAreaCanvas->ActiveSelf())
			return car;
	return nullptr;
}

Police& Officer(Launch& game, const char* name) {
	return *game.Find(name)->GetComponent<Police>();
}

TEST(LevelOneCarParkTest, AThiefUnseenIsPaidOnceAndAThiefInViewIsCaughtAndFinedOnce) {
	Launch game("");
	OpenThroughTheSecurityOffice(game);
	Police& first = Officer(game, "Police_1");
	Police& second = Officer(game, "Police_2");
	game.Run(1.0f); // both officers have started
	// The officers step aside to the far west of the site and stand there.
	for (Police* p : {&first, &second}) {
		p->fsmOwner->StopBehaviour();
		p->agent->Warp({-22, 0, 10});
	}
	// The player in the car park keeps the parked cars where they are.
	game.Teleport(InTheCarPark);
	CustomerCar* robbed = nullptr;
	ASSERT_TRUE(game.RunUntil([&] { return (robbed = ParkedCar(nullptr)) != nullptr; }, 60.0f));
	CustomerCar* watched = nullptr;
	ASSERT_TRUE(game.RunUntil([&] { return (watched = ParkedCar(robbed)) != nullptr; }, 60.0f));

	const float before = SaveData::Money();
	game.Teleport(robbed->interactionAreaCanvas->GetTransform().Position());
	game.Run(1.2f);
	game.Teleport(InTheCarPark);
	game.Run(4.0f); // the tokens land
	EXPECT_FLOAT_EQ(SaveData::Money(), before + CarThiefTrigger::RewardMoney);
	game.Teleport(robbed->interactionAreaCanvas->GetTransform().Position()); // a robbed car pays no more
	game.Run(2.0f);
	game.Teleport(InTheCarPark);
	game.Run(3.0f);
	EXPECT_FLOAT_EQ(SaveData::Money(), before + CarThiefTrigger::RewardMoney);

	// The first officer 3 m behind the second car, looking at its boot.
	auto& zone = *watched->interactionAreaCanvas->GetComponent<CarThiefTrigger>();
	int prevented = 0;
	zone.OnStealingPrevented.AddListener([&] { ++prevented; });
	const Vec3 boot = zone.GetTransform().Position();
	const Vec3 back = (boot - watched->GetTransform().Position()).Normalized();
	first.agent->Warp(boot + back * 3.0f);
	first.GetTransform().SetRotation(Quat::LookRotation(-back));
	game.Run(0.2f);
	game.Teleport(boot);
	first.fsmOwner->StartBehaviour();
	game.Run(1.5f);
	EXPECT_EQ(prevented, 1);
	EXPECT_FALSE(game.ThePlayer().isStealing);
	EXPECT_EQ(zone.GetTransform().LocalScale(), Vec3::Zero());
	EXPECT_LT(zone.time, zone.timer); // the theft never completed
	game.Teleport(InTheCarPark);
	game.Run(5.0f);
	EXPECT_FLOAT_EQ(SaveData::Money(), before + CarThiefTrigger::RewardMoney - Player::SmashMoney);
	ExpectNoUnexpectedLines(game);
}

// The car park's camera shows the parked cars' lock-pick zones; the alarm button is armed by
// them, and pushing it queues the guide arrow on each zone it saw.
TEST(LevelOneCarParkTest, TheCarParkCameraArmsTheAlarmAndTheAlarmPointsAtTheCarsItSaw) {
	Launch game("");
	OpenThroughTheSecurityOffice(game);
	game.Teleport(InTheCarPark); // the cars stay parked
	CustomerCar* car = nullptr;
	ASSERT_TRUE(game.RunUntil([&] { return (car = ParkedCar(nullptr)) != nullptr; }, 60.0f));
	SceneObject& zone = *car->interactionAreaCanvas.Get();
	CCTVSystem& cameras = CCTVSystem::Instance();
	ASSERT_EQ(cameras.cameras.size(), 3u);
	EXPECT_NE(std::find(cameras.objectsOfInterest.begin(), cameras.objectsOfInterest.end(), zone.GetHandle()),
	          cameras.objectsOfInterest.end());
	// The officers registered before any car parked; one out of the camera's view must not keep
	// the cars after it from arming the alarm. Registering checked everything against the follow
	// camera: start from a quiet button so only the car park camera's look counts.
	auto& alarm = *game.FindAny("Alarm")->GetComponent<AlertButton>();
	alarm.objectsOfInterest.clear();
	alarm.Deactivate();
	ASSERT_EQ(cameras.objectsOfInterest.front().Get(), game.Find("Police_1"));
	const int missedBefore = game.Rt().Log().CountContaining("OutOfBounds: Police_1");
	cameras.Activate();
	game.Run(0.2f);
	EXPECT_EQ(game.Rt().Log().CountContaining("OutOfBounds: Police_1"), missedBefore + 1);
	EXPECT_TRUE(cameras.cctvPanel->ActiveSelf());
	EXPECT_TRUE(alarm.button3D->pushable);
	EXPECT_NE(std::find(alarm.objectsOfInterest.begin(), alarm.objectsOfInterest.end(), zone.GetHandle()),
	          alarm.objectsOfInterest.end());
	const size_t seen = alarm.objectsOfInterest.size();
	alarm.PushAlertButton();
	EXPECT_FALSE(alarm.button3D->pushable);
	int queued = 0;
	for (const auto& h : UIPointerManager::Instance().UIPointers)
		if (h->pointerName == UIPointerManager::LockpickPointer) {
			EXPECT_TRUE(h->Object().ActiveSelf());
			queued = static_cast<int>(h->Targets().size()) + (h->target.Get() ? 1 : 0);
		}
	EXPECT_GE(queued, static_cast<int>(seen));
	cameras.Deactivate();
	EXPECT_FALSE(cameras.cctvPanel->ActiveSelf());
	ExpectNoUnexpectedLines(game);
}

} // namespace
