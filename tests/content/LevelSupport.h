#pragma once
// Level 1 headless, as the game runs it: the build list, the game's data assets, the save system and
// a preference store in a data folder of the test's own. A scripted player walks by the stick or is
// set down where walking is not the point.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestRuntime.h"

class Player;
class PurchaseArea;

namespace LevelTest {

// A fresh folder under the system's temp folder, removed with the object.
class TempDataDir {
public:
	TempDataDir();
	~TempDataDir();
	TempDataDir(const TempDataDir&) = delete;
	TempDataDir& operator=(const TempDataDir&) = delete;
	const std::string& Path() const { return path; }

private:
	std::string path;
};

// One launch of the game on `dataDir` ("" for in-memory preferences), its randomness from `seed`.
class Launch {
public:
	explicit Launch(const std::string& dataDir, uint64_t seed = 1);

	Engine::TestRuntime& Rt() { return *rt; }
	Engine::Runtime& Get() { return rt->Get(); }
	// Loads "TrailerPark" through the build list and lets its first frame run.
	void LoadTrailerPark();
	void Run(float seconds) { rt->RunSeconds(seconds); }

	Player& ThePlayer();
	Engine::Vec3 PlayerPosition();
	Engine::SceneObject* Find(std::string_view name) { return Get().FindObjectByName(name); }
	PurchaseArea& Area(std::string_view name);

	// Sets the player down at `at` (body and transform), the stick centred.
	void Teleport(Engine::Vec3 at);
	// Steers by the stick toward `at` on the ground until within `near` metres, then centres the
	// stick and lets the player settle; false when not there within `maxSeconds`.
	bool WalkTo(Engine::Vec3 at, float maxSeconds = 20.0f, float near = 0.15f);
	// Runs frames until `done` holds or `maxSeconds` pass; true when it held.
	template <class F> bool RunUntil(F&& done, float maxSeconds) {
		for (float t = 0; t < maxSeconds; t += 0.02f) {
			if (done()) return true;
			rt->RunFrames(1);
		}
		return done();
	}
	// The collectable notes lying in the scene.
	std::vector<Engine::SceneObject*> LooseNotes();
	// Sets the player on every loose note in turn (a few frames each).
	void CollectNotes();

private:
	std::unique_ptr<Engine::TestRuntime> rt;
};

// The first launch's store as the tutorial leaves it: the flag set and 100 money.
void TutorialLeftovers();

} // namespace LevelTest
