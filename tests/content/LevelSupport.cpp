/*
 * Drives level 1 without a person at the controls: it starts a runtime with the game's build list
 * and assets, moves the player about, and plays a keeper who works the site. Launch owns the
 * runtime, and the other helpers reach the scene through it. KeepTheSite is the outer loop. On
 * each turn it offers the moment to KeepFacilities and falls back to cleaning, notes and the desk,
 * passing down its own standUntil so that errands also report their frames to the caller. The log
 * check at the end reads what the runtime captured.
 */
#include "tests/content/LevelSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestInput.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/LaundryBasket.h"
#include "game/guests/Room.h"
#include "game/guests/Toilet.h"
#include "game/world/Cash.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Stackpack.h"

namespace LevelTest {

using namespace Engine;

// The object of that name under `parentName` (hidden ones included).
SceneObject* FindUnder(Launch& game, std::string_view parentName, std::string_view name) {
	SceneObject* parent = game.FindAny(parentName);
	if (!parent) return nullptr;
	for (Transform* t : parent->GetComponentsInChildren<Transform>(true))
		if (t->GetObject().Name() == name) return &t->GetObject();
	return nullptr;
}

// Taps the middle of the object's rect on the screen, as a finger would.
void TapOn(Launch& game, SceneObject* target) {
	// A failed ASSERT only returns from this function, so the calling test goes on after a missed
	// tap.
	ASSERT_NE(target, nullptr);
	auto* rect = target->GetComponent<Ui::RectTransform>();
	ASSERT_NE(rect, nullptr);
	std::optional<Ui::Rect> onScreen = game.Get().Get<Ui::UiSystem>().ScreenRect(*rect);
	ASSERT_TRUE(onScreen) << target->Name();
	Ui::UiTestInput::Tap({onScreen->x + onScreen->width / 2, onScreen->y + onScreen->height / 2});
}

void NoteCounter::OnEnable() {
	TamrokGame::EventSystem::EventManager::StartListening("OnMoneyCollected", *this, &NoteCounter::Heard);
}

// Mirrors OnEnable with the same event, object and method, so a disabled counter stops counting.
void NoteCounter::OnDisable() {
	TamrokGame::EventSystem::EventManager::StopListening("OnMoneyCollected", *this, &NoteCounter::Heard);
}

// mkdtemp writes the final name over the X's in place, so it needs a writable, null-terminated
// copy of the pattern. If it fails, path stays empty.
TempDataDir::TempDataDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "wayside-level-XXXXXX").string();
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	if (const char* made = mkdtemp(buffer.data())) path = made;
}

// The error_code overload keeps a failed removal from throwing out of the destructor, and an empty
// path means there is no folder to remove.
TempDataDir::~TempDataDir() {
	std::error_code ignored;
	if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

Launch::Launch(const std::string& dataDir, uint64_t seed) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	o.seed = seed;
	o.buildList = Content::BuildList();
	o.dataDir = dataDir;
	rt = std::make_unique<TestRuntime>(o);
	rt->Get().Get<InputSystem>();
	Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
}

void Launch::LoadTrailerPark() {
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
}

Player& Launch::ThePlayer() {
	return Player::Instance();
}

Vec3 Launch::PlayerPosition() {
	return ThePlayer().GetTransform().Position();
}

SceneObject* Launch::FindAny(std::string_view name) {
	SceneObject* o = nullptr;
	Get().VisitObjects(true, [&](SceneObject& candidate) {
		if (candidate.Name() == name) o = &candidate;
		return o == nullptr;
	});
	return o;
}

bool Launch::Shown(std::string_view name) {
	SceneObject* o = FindAny(name);
	return o && o->ActiveInHierarchy();
}

// Matches on both name and component, so an object that shares the name but has no PurchaseArea is
// passed over. The name must belong to an area in the loaded scene, because the result is a
// reference.
PurchaseArea& Launch::Area(std::string_view name) {
	SceneObject* o = nullptr;
	Get().VisitObjects(true, [&](SceneObject& candidate) {
		if (candidate.Name() == name && candidate.GetComponent<PurchaseArea>()) o = &candidate;
		return o == nullptr;
	});
	return *o->GetComponent<PurchaseArea>();
}

// The stick is centred first so that earlier steering does not carry the player off the spot. Two
// frames then run, so game time moves on with every call.
void Launch::Teleport(Vec3 at) {
	TestInput::SetStick({});
	Player& player = ThePlayer();
	if (auto* body = player.GetComponent<Rigidbody>()) body->MovePosition(at);
	player.GetTransform().SetPosition(at);
	rt->RunFrames(2);
}

// Time is counted as 0.02 s a frame, so the default 20 s allows about 1000 frames. Height is
// ignored: the y of toGoal holds the z difference. near must be above zero, since the early return
// is also what keeps the division by distance away from zero.
bool Launch::WalkTo(Vec3 at, float maxSeconds, float near) {
	for (float t = 0; t < maxSeconds; t += 0.02f) {
		Vec3 p = PlayerPosition();
		Vec2 toGoal{at.x - p.x, at.z - p.z};
		float distance = std::sqrt(toGoal.x * toGoal.x + toGoal.y * toGoal.y);
		if (distance < near) {
			TestInput::SetStick({});
			rt->RunFrames(5);
			return true;
		}
		// Full tilt far off, easing in over the last metre so the last step does not overshoot;
		// never below the pad's dead zone (0.2), where the stick would read as centred.
		float tilt = std::clamp(distance, 0.3f, 1.0f);
		// The direction is scaled to length 1 and then by tilt: 5 m away gives full tilt, 0.5 m
		// gives 0.5, and 0.2 m gives 0.3.
		TestInput::SetStick({toGoal.x / distance * tilt, toGoal.y / distance * tilt});
		rt->RunFrames(1);
	}
	TestInput::SetStick({});
	rt->RunFrames(1);
	return false;
}

std::vector<SceneObject*> Launch::LooseNotes() {
	std::vector<SceneObject*> notes;
	for (Cash* cash : Get().FindObjectsOfType<Cash>())
		if (cash->isCollectable && !cash->IsCollecting()) notes.push_back(&cash->GetObject());
	return notes;
}

void Launch::CollectNotes() {
	// Positions first: a touched note is gone a moment later.
	std::vector<Vec3> spots;
	for (SceneObject* note : LooseNotes())
		spots.push_back(note->GetTransform().Position());
	for (Vec3 at : spots)
		Teleport({at.x, 0, at.z});
}

void TutorialLeftovers() {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetMoney(100.0f);
}

namespace {
const ResourceSO* KindOf(std::string_view id) {
	return Assets<ResourceSO>::Find(id);
}

} // namespace

// Carried goods are delivered before more are picked up. Each call makes one stop at most, and
// true means the stop was made, even if its condition did not hold before the frames ran out. No
// frame passes on a call that returns false.
bool KeepFacilities(Launch& game, const StandUntil& standUntil) {
	Stackpack* stack = game.ThePlayer().stackpack.Get();
	if (!stack) return false;
	const ResourceSO *clean = KindOf("clean_laundry"), *dirty = KindOf("dirty_laundry"),
	                 *paper = KindOf("toilet_paper");
	Customer* waiting = nullptr;
	Customer* holding = nullptr;
	for (Customer* guest : game.Get().FindObjectsOfType<Customer>()) {
		if (guest->isLaundryProcessing && guest->isWaitingForCleanLaundry) waiting = guest;
		if (guest->isLaundryProcessing && !guest->isWaitingForCleanLaundry && !waiting) holding = guest;
	}
	if (waiting && stack->CountOf(clean) > 0) {
		// Frames run while the player stands here and the guest may be gone by then, so the
		// condition holds a handle and counts a dead one as finished.
		Handle<Customer> g = HandleOf(*waiting);
		standUntil(waiting->GetTransform().Position(), 30,
		           [g] { return !g.IsAlive() || !g->isLaundryProcessing; });
		return true;
	}
	if (stack->CountOf(dirty) > 0) {
		// One piece fewer ends the stop: with 3 carried it ends at 2, and the rest waits for later
		// calls.
		const int before = stack->CountOf(dirty);
		standUntil(game.FindAny("LaundryInputZone")->GetTransform().Position(), 150,
		           [&] { return stack->CountOf(dirty) < before; });
		return true;
	}
	SceneObject* output = game.Find("LaundryOutput");
	// Reached with a waiting guest only when no clean laundry is carried, so the first piece
	// picked up ends the stop.
	if (waiting && output && output->GetComponent<Tray>()->Count() > 0 && stack->HasSpace()) {
		standUntil(game.FindAny("LaundryOutputZone")->GetTransform().Position(), 150,
		           [&] { return stack->CountOf(clean) > 0; });
		return true;
	}
	if (holding && stack->HasSpace())
		for (LaundryBasket* basket : game.Get().FindObjectsOfType<LaundryBasket>())
			if (basket->customer.Get() == holding) {
				Handle<Customer> g = HandleOf(*holding);
				standUntil(basket->GetTransform().Position(), 30,
				           [g] { return !g.IsAlive() || g->isWaitingForCleanLaundry; });
				return true;
			}
	for (Toilet* toilet : game.Get().FindObjectsOfType<Toilet>()) {
		if (toilet->HasToiletPaper()) continue;
		// Paper takes two calls: one fetches it from the shelf, a later one finds it in the stack
		// and lays it. With a full stack the errand is given up, leaving the keeper free for other
		// work.
		if (stack->CountOf(paper) == 0) {
			if (!stack->HasSpace()) return false;
			standUntil(game.Find("PaperShelf")->GetTransform().Position(), 150,
			           [&] { return stack->CountOf(paper) > 0; });
			return true;
		}
		Handle<Toilet> t = HandleOf(*toilet);
		standUntil(toilet->towelCollider->GetTransform().Position(), 30,
		           [t] { return !t.IsAlive() || t->HasToiletPaper(); });
		return true;
	}
	return false;
}

int KeepTheSite(Launch& game, const std::vector<Room*>& rooms, Vec3 desk, double seconds,
                const std::function<void()>& frame) {
	auto frames = [&](int n) {
		for (int i = 0; i < n; ++i) {
			game.Rt().RunFrames(1);
			frame();
		}
	};
	// Teleport runs two frames, but frame is called once for them.
	auto setDown = [&](Vec3 at) {
		game.Teleport({at.x, 0, at.z});
		frame();
	};
	// Stands at `at` until `done` holds or `maxFrames` pass, then steps off so the zone is entered
	// afresh next time.
	auto standUntil = [&](Vec3 at, int maxFrames, const std::function<bool()>& done) {
		setDown(at);
		for (int i = 0; i < maxFrames && !done(); ++i)
			frames(1);
		setDown({at.x, 0, at.z - 3.0f});
	};
	int cleaned = 0;
	// The clock is read only between turns, so the last job may run past the end.
	const double end = game.Get().ScaledTime() + seconds;
	while (game.Get().ScaledTime() < end) {
		CleanableObject* dirty = nullptr;
		for (Room* room : rooms)
			for (const auto& c : room->Cleanables())
				if (c.IsAlive() && !c->IsCleaned()) dirty = c.Get();
		for (Toilet* toilet : game.Get().FindObjectsOfType<Toilet>())
			if (CleanableObject* c = toilet->cleanableObject.Get(); c && !c->IsCleaned()) dirty = c;
		// A finished errand starts the turn again, so dirty is looked up afresh after frames have
		// passed.
		if (KeepFacilities(game, standUntil)) continue;
		if (dirty) {
			setDown(dirty->cleanObjectTrigger->GetTransform().Position());
			// At 0.02 s a frame, 150 frames allow 3 s.
			for (int i = 0; i < 150 && !dirty->IsCleaned(); ++i)
				frames(1); // 1 s of cleaning
			EXPECT_TRUE(dirty->IsCleaned()) << dirty->Object().Name();
			cleaned += dirty->IsCleaned();
			continue;
		}
		if (!game.LooseNotes().empty()) {
			// Positions first: a touched note is gone a moment later.
			std::vector<Vec3> spots;
			for (SceneObject* note : game.LooseNotes())
				spots.push_back(note->GetTransform().Position());
			for (Vec3 at : spots)
				setDown(at);
			continue;
		}
		setDown(desk);
		frames(25);
	}
	return cleaned;
}

void ExpectNoUnexpectedLines(Launch& game, std::initializer_list<std::string_view> expected) {
	ExpectNoUnexpectedLines(game.Rt().Log(), expected);
}

void ExpectNoUnexpectedLines(const LogCapture& log, std::initializer_list<std::string_view> expected) {
	for (const LogLine& line : log.Lines()) {
		if (line.level < LogLevel::Warning) continue;
		const bool known = std::any_of(expected.begin(), expected.end(), [&](std::string_view fragment) {
			return line.text.find(fragment) != std::string::npos;
		});
		// EXPECT does not stop the loop, so one run reports every unexpected line. With no
		// expected fragments, any warning or error fails.
		EXPECT_TRUE(known) << (line.level == LogLevel::Error ? "error: " : "warning: ") << line.text;
	}
}

} // namespace LevelTest
