// Level 1 headless for ten simulated minutes (30,000 frames of 0.02 s), as the game and the
// headless day run it: how far ahead of real time it runs with a scripted player, and what a crowd
// of guests costs per frame. Each frame is split into the runtime's phases by probe systems at both
// ends of every phase, so the counters say where the time goes:
//   input_us         input systems: the pad and the UI's pointer pass
//   starts_fixed_us  start flush and components' FixedUpdate (the player's mover)
//   physics_us       the physics step: bodies, overlaps, trigger callbacks (pay zones, desk, cleaning)
//   update_us        components' Update, behaviour graphs included (graph owners tick there)
//   systems_us       systems' Update
//   nav_us           navigation (paths and crowd steering of the guests)
//   timers_us        invokes, routines and async delays
//   tweens_us        tweens (notes, tokens, pulses)
//   late_us          components' and systems' LateUpdate (camera brain)
//   tail_us          end of frame, destroys, loads, render (headless: nothing drawn)
// The guests' runs add nav_us_per_guest, and CrowdScaling holds it at 200 guests against 10
// (nav_per_guest_200_vs_10): near-linear crowds keep it near 1. Every figure is the least of a few
// runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveSystem.h"
#include "engine/util/Log.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/world/Cash.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

namespace {

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;
using Clock = std::chrono::steady_clock;

constexpr float Dt = 0.02f;
constexpr int TenMinutes = 30000; // frames
constexpr Vec3 DeskZone{-10, 0, -5.5f};

// --- phase probes ---------------------------------------------------------------------------------

enum Mark {
	FrameStart,
	InputEnd,
	FixedBegin,
	FixedEnd,
	UpdateBegin,
	UpdateEnd,
	NavBegin,
	NavEnd,
	TweenBegin,
	TweenEnd,
	LateBegin,
	LateEnd,
	FrameEnd,
	MarkCount
};

struct Timeline {
	Clock::time_point at[MarkCount];
	double fixedPhysics = 0; // this frame's physics steps
	// Totals in seconds.
	double input = 0, startsFixed = 0, physics = 0, update = 0, systems = 0, nav = 0, timers = 0, tweens = 0,
	       late = 0, tail = 0;
	bool first = true;

	void Set(Mark m) { at[m] = Clock::now(); }
	static double Between(Clock::time_point a, Clock::time_point b) {
		return std::chrono::duration<double>(b - a).count();
	}
	void CloseFrame() {
		if (first) {
			first = false;
			fixedPhysics = 0;
			return;
		}
		// With one fixed step a frame the last step's end splits FixedUpdate from Update.
		input += Between(at[FrameStart], at[InputEnd]);
		startsFixed += Between(at[InputEnd], at[FixedBegin]);
		physics += fixedPhysics;
		update += Between(at[FixedEnd], at[UpdateBegin]);
		systems += Between(at[UpdateBegin], at[UpdateEnd]);
		nav += Between(at[NavBegin], at[NavEnd]);
		timers += Between(at[NavEnd], at[TweenBegin]);
		tweens += Between(at[TweenBegin], at[TweenEnd]);
		late += Between(at[TweenEnd], at[LateEnd]);
		tail += Between(at[LateEnd], at[FrameEnd]);
		fixedPhysics = 0;
	}
	// Each phase's least total of this run and `other`.
	void KeepLeast(const Timeline& other) {
		for (auto field : {&Timeline::input, &Timeline::startsFixed, &Timeline::physics, &Timeline::update,
		                   &Timeline::systems, &Timeline::nav, &Timeline::timers, &Timeline::tweens,
		                   &Timeline::late, &Timeline::tail})
			this->*field = std::min(this->*field, other.*field);
	}
	void Report(benchmark::State& state, int frames) const {
		const double us = 1e6 / frames;
		state.counters["input_us"] = input * us;
		state.counters["starts_fixed_us"] = startsFixed * us;
		state.counters["physics_us"] = physics * us;
		state.counters["update_us"] = update * us;
		state.counters["systems_us"] = systems * us;
		state.counters["nav_us"] = nav * us;
		state.counters["timers_us"] = timers * us;
		state.counters["tweens_us"] = tweens * us;
		state.counters["late_us"] = late * us;
		state.counters["tail_us"] = tail * us;
	}
};

Timeline* timeline = nullptr; // the running benchmark's

// First in every phase.
class ProbeBegin : public RuntimeSystem {
public:
	ProbeBegin() { order = INT_MIN; }
	void Input() override {
		if (!timeline) return;
		timeline->CloseFrame();
		timeline->Set(Mark::FrameStart);
	}
	void FixedStep(float) override {
		if (timeline) timeline->Set(FixedBegin);
	}
	void Update(float) override {
		if (timeline) timeline->Set(UpdateBegin);
	}
	void Navigation(float) override {
		if (timeline) timeline->Set(NavBegin);
	}
	void Tweens(float, float) override {
		if (timeline) timeline->Set(TweenBegin);
	}
	void LateUpdate(float) override {
		if (timeline) timeline->Set(LateBegin);
	}
};

// Last in every phase.
class ProbeEnd : public RuntimeSystem {
public:
	ProbeEnd() { order = INT_MAX; }
	void Input() override {
		if (timeline) timeline->Set(InputEnd);
	}
	void FixedStep(float) override {
		if (!timeline) return;
		timeline->Set(FixedEnd);
		timeline->fixedPhysics += Timeline::Between(timeline->at[FixedBegin], timeline->at[FixedEnd]);
	}
	void Update(float) override {
		if (timeline) timeline->Set(UpdateEnd);
	}
	void Navigation(float) override {
		if (timeline) timeline->Set(NavEnd);
	}
	void Tweens(float, float) override {
		if (timeline) timeline->Set(TweenEnd);
	}
	void LateUpdate(float) override {
		if (timeline) timeline->Set(LateEnd);
	}
	void Render() override {
		if (timeline) timeline->Set(Mark::FrameEnd);
	}
};

// --- the game ---------------------------------------------------------------------------------

// A headless launch with in-memory preferences, the build list and the game's data.
struct Game {
	LogCapture quiet;
	std::unique_ptr<Runtime> rt;

	Game() {
		RuntimeOptions o;
		o.backend = Backend::Headless;
		o.seed = 1;
		o.buildList = Content::BuildList();
		rt = std::make_unique<Runtime>(o);
		rt->Get<SaveSystem>();
		Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
		rt->Get<ProbeBegin>();
		rt->Get<ProbeEnd>();
	}
	void LoadTrailerPark() {
		rt->LoadScene(rt->BuildIndexOf("TrailerPark"));
		rt->Step(0.0f);
	}
	void SetDown(Vec3 at) {
		Player& player = Player::Instance();
		if (auto* body = player.GetComponent<Rigidbody>()) body->MovePosition(at);
		player.GetTransform().SetPosition(at);
	}
};

// The player of the headless run, one decision at a time: clean a dirty room, pick up notes, pay
// into an area the money covers, else stand at the desk. It moves by setting the player down. The
// site's areas and money piles are all built with the scene, so it looks for them once, as a bot
// would, and asks each decision which are shown; notes come and go, but every note a player can
// pick up lies on a pile, so it reads the piles' notes instead of searching the scene for them.
class ScriptedPlayer {
public:
	explicit ScriptedPlayer(Game& game) : game(game) {
		for (PurchaseArea* area : game.rt->FindObjectsOfType<PurchaseArea>(true))
			areas.push_back(HandleOf(*area));
		for (LayoutGroup3D* pile : game.rt->FindObjectsOfType<LayoutGroup3D>(true))
			piles.push_back(HandleOf(*pile));
	}

	// Frames to wait before the next decision.
	int Decide() {
		if (RoomManager* rooms = RoomManager::TryInstance())
			for (const auto& room : rooms->rooms)
				if (room.IsAlive())
					for (const auto& c : room->Cleanables())
						if (c.IsAlive() && !c->IsCleaned() && c->cleanObjectTrigger.IsAlive()) {
							Vec3 zone = c->cleanObjectTrigger->GetTransform().Position();
							game.SetDown({zone.x, 0, zone.z});
							return 55; // 1 s of cleaning
						}
		if (const Cash* note = NoteToCollect()) {
			Vec3 at = note->GetTransform().Position();
			game.SetDown({at.x, 0, at.z});
			return 2;
		}
		for (const Handle<PurchaseArea>& handle : areas)
			if (PurchaseArea* area = handle.Get(); area && area->GetObject().ActiveInHierarchy() &&
			                                       !area->IsPurchased() && area->Price() > 0 &&
			                                       area->Price() <= SaveData::Money()) {
				game.SetDown(area->GetTransform().Position());
				return 50;
			}
		game.SetDown(DeskZone);
		return 25;
	}

private:
	// The first shown note that can be picked up, in scene order.
	const Cash* NoteToCollect() const {
		for (const Handle<LayoutGroup3D>& handle : piles) {
			const LayoutGroup3D* pile = handle.Get();
			if (!pile || !pile->GetObject().ActiveInHierarchy()) continue;
			for (const Transform* slot : pile->GetTransform().Children()) {
				const SceneObject& o = slot->GetObject();
				const Cash* note = o.IsAlive() && o.ActiveSelf() ? o.GetComponent<Cash>() : nullptr;
				if (note && note->isCollectable && !note->IsCollecting()) return note;
			}
		}
		return nullptr;
	}

	Game& game;
	std::vector<Handle<PurchaseArea>> areas;  // in scene order, shown or not
	std::vector<Handle<LayoutGroup3D>> piles; // every layout in scene order: notes lie on some
};

// This thread's processor time, so a busy machine does not read as a slow game.
double ThreadSeconds() {
	timespec t{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
	return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall time over the frames, and the speed-up over real time by wall and by processor time.
struct Span {
	Clock::time_point wall = Clock::now();
	double cpu = ThreadSeconds();
	double wallSeconds = 0, cpuSeconds = 0;
	void Stop() {
		wallSeconds = Timeline::Between(wall, Clock::now());
		cpuSeconds = ThreadSeconds() - cpu;
	}
};

// Each case plays its ten minutes this many times, each on a fresh game, and reports the least time
// each figure took: the game is seeded, so every run does the same work, and a shared machine only
// ever adds time to it.
constexpr int Runs = 3;

struct Least {
	Span span;
	Timeline timeline;
	bool any = false;

	void Keep(const Span& s, const Timeline& t) {
		if (!any) {
			span = s;
			timeline = t;
			any = true;
			return;
		}
		span.wallSeconds = std::min(span.wallSeconds, s.wallSeconds);
		span.cpuSeconds = std::min(span.cpuSeconds, s.cpuSeconds);
		timeline.KeepLeast(t);
	}
	void Report(benchmark::State& state, int frames) const {
		state.counters["ms_per_frame"] = span.wallSeconds * 1e3 / frames;
		state.counters["cpu_ms_per_frame"] = span.cpuSeconds * 1e3 / frames;
		state.counters["speedup"] = frames * Dt / span.wallSeconds;
		state.counters["cpu_speedup"] = frames * Dt / span.cpuSeconds;
		timeline.Report(state, frames);
	}
};

// One timed run into `least`: ten minutes of `game`, each frame stepped after `beforeStep(frame)`.
// The benchmark's timer is paused on entry (the game was set up untimed) and again on return.
template <class BeforeStep>
void TimeTenMinutes(benchmark::State& state, Game& game, Least& least, BeforeStep beforeStep) {
	Timeline tl;
	timeline = &tl;
	state.ResumeTiming();
	Span span;
	for (int frame = 0; frame < TenMinutes; ++frame) {
		beforeStep(frame);
		game.rt->Step(Dt);
	}
	span.Stop();
	state.PauseTiming();
	timeline = nullptr;
	least.Keep(span, tl);
}

// Guests made from the spawner's templates at random points of the site (x within ±25, z between
// `zLow` and `zHigh`), wandering: each second a fifth of them is sent to another random point.
class Crowd {
public:
	Crowd(Game& game, int guests, float zLow, float zHigh) : z(zLow, zHigh) {
		PrisonerCaller& caller = *game.rt->FindFirstObjectOfType<PrisonerCaller>();
		for (int i = 0; i < guests; ++i) {
			const Prefab& look =
			    caller.prisonerTemplates[static_cast<size_t>(i) % caller.prisonerTemplates.size()];
			if (SceneObject* o = Instantiate(look, {x(rng), 0, z(rng)}, Quat::Identity()).Get())
				walkers.push_back(HandleOf(*o->GetComponent<Customer>()));
		}
	}
	void Wander(int frame) {
		if (frame % 50 != 0) return;
		const int fifth = (frame / 50) % 5;
		for (size_t i = 0; i < walkers.size(); ++i)
			if (static_cast<int>(i % 5) == fifth)
				if (Customer* c = walkers[i].Get()) c->MoveTo({x(rng), 0, z(rng)});
	}

private:
	std::mt19937 rng{7};
	std::uniform_real_distribution<float> x{-25.0f, 25.0f};
	std::uniform_real_distribution<float> z;
	std::vector<Handle<Customer>> walkers;
};

// (a) Level 1 from the tutorial's leftovers, the scripted player buying, checking in, cleaning and
// collecting for ten minutes.
void LevelWithScriptedPlayer(benchmark::State& state) {
	for (auto _ : state) {
		Least least;
		for (int run = 0; run < Runs; ++run) {
			state.PauseTiming();
			Game game;
			SaveData::SetIsTutorialFinished(true);
			SaveData::SetMoney(100.0f);
			game.LoadTrailerPark();
			ScriptedPlayer player(game);
			int wait = 0;
			TimeTenMinutes(state, game, least, [&](int) {
				if (--wait <= 0) wait = player.Decide();
			});
			state.counters["money"] = SaveData::Money();
			state.counters["chain_index"] = PurchaseManager::Instance().currentPurchaseIndex;
			state.ResumeTiming();
		}
		least.Report(state, TenMinutes);
	}
}
BENCHMARK(LevelWithScriptedPlayer)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same ten minutes of an empty scene: the runtime's own cost per frame.
void EmptyScene(benchmark::State& state) {
	for (auto _ : state) {
		Least least;
		for (int run = 0; run < Runs; ++run) {
			state.PauseTiming();
			Game game;
			game.rt->LoadSceneNow("Empty", [](SceneBuildContext&) {});
			TimeTenMinutes(state, game, least, [](int) {});
			state.ResumeTiming();
		}
		least.Report(state, TenMinutes);
	}
}
BENCHMARK(EmptyScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// (b) Level 1 with nothing bought (so no spawner runs) and N guests made from the spawner's
// templates, wandering: each second a fifth of them is sent to a random point of the site. One run
// into `least`; how many guests are left at its end.
size_t PlayWithGuests(benchmark::State& state, int guests, Least& least) {
	state.PauseTiming();
	Game game;
	SaveData::SetIsTutorialFinished(true);
	game.LoadTrailerPark();
	Crowd crowd(game, guests, -15.0f, 15.0f);
	game.rt->RunFrames(30, Dt); // the graphs start half a second in
	TimeTenMinutes(state, game, least, [&](int frame) { crowd.Wander(frame); });
	const size_t left = game.rt->FindObjectsOfType<Customer>().size();
	state.ResumeTiming();
	return left;
}

double NavPerGuest(const Least& least, int guests) {
	return least.timeline.nav * 1e6 / TenMinutes / guests;
}

void LevelWithGuests(benchmark::State& state) {
	const int guests = static_cast<int>(state.range(0));
	for (auto _ : state) {
		Least least;
		size_t left = 0;
		for (int run = 0; run < Runs; ++run)
			left = PlayWithGuests(state, guests, least);
		least.Report(state, TenMinutes);
		state.counters["guests"] = static_cast<double>(left);
		if (guests > 0) state.counters["nav_us_per_guest"] = NavPerGuest(least, guests);
	}
}
BENCHMARK(LevelWithGuests)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// Navigation's cost per guest with 10 guests and with 200, the two played in turn so that a slow
// spell of a shared machine falls on both alike: a near-linear crowd keeps the ratio near 1.
void CrowdScaling(benchmark::State& state) {
	constexpr int Few = 10, Many = 200;
	for (auto _ : state) {
		Least few, many;
		for (int run = 0; run < Runs; ++run) {
			PlayWithGuests(state, Few, few);
			PlayWithGuests(state, Many, many);
		}
		state.counters["nav_us_per_guest_10"] = NavPerGuest(few, Few);
		state.counters["nav_us_per_guest_200"] = NavPerGuest(many, Many);
		state.counters["nav_per_guest_200_vs_10"] = NavPerGuest(many, Many) / NavPerGuest(few, Few);
	}
}
BENCHMARK(CrowdScaling)->Unit(benchmark::kMillisecond)->Iterations(1);

// (c) Level 1 with the whole chain bought up to the level's end, 50 more guests wandering, and the
// car park's traffic running (a car every 5 s while a spot is free, so the three spots stay full)
// with both officers patrolling under their view cones. The road's followers and junctions count
// in systems_us, the cones' and zones' triggers in physics_us, the guests' and officers' paths in
// nav_us; the cones' meshes are built once, as each officer first appears.
void LevelWithCarPark(benchmark::State& state) {
	constexpr int Guests = 50;
	constexpr int ThroughTheSecurityOffice = 12;
	for (auto _ : state) {
		Least least;
		for (int run = 0; run < Runs; ++run) {
			state.PauseTiming();
			Game game;
			SaveData::SetIsTutorialFinished(true);
			SaveData::SetInt(PurchaseManager::IndexKey, ThroughTheSecurityOffice);
			game.LoadTrailerPark();
			game.SetDown({0, 0, -14});
			Crowd crowd(game, Guests, -12.0f, 10.0f);
			game.rt->RunFrames(30, Dt);
			int parkedFrames = 0;
			TimeTenMinutes(state, game, least, [&](int frame) {
				crowd.Wander(frame);
				if (frame % 50 != 0) return;
				for (CarPark* spot : game.rt->FindObjectsOfType<CarPark>())
					parkedFrames += spot->isOccupied ? 1 : 0;
			});
			state.counters["guests"] = static_cast<double>(game.rt->FindObjectsOfType<Customer>().size());
			state.counters["spots_reserved_avg"] = parkedFrames / (TenMinutes / 50.0);
			state.ResumeTiming();
		}
		least.Report(state, TenMinutes);
	}
}
BENCHMARK(LevelWithCarPark)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
