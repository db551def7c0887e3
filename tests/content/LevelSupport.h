#pragma once
// Level 1 headless, as the game runs it: the build list, the game's data assets, the save system and
// a preference store in a data folder of the test's own. A scripted player walks by the stick or is
// set down where walking is not the point.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestRuntime.h"

class Player;
class PurchaseArea;
class Room;

namespace LevelTest {

// Counts the notes the player touches ("OnMoneyCollected" is raised once per note).
class NoteCounter : public Engine::Component {
public:
	int collected = 0;
	void Heard() { ++collected; }

protected:
	void OnEnable() override;
	void OnDisable() override;
};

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
	// As Find, hidden objects included; null when none.
	Engine::SceneObject* FindAny(std::string_view name);
	bool Shown(std::string_view name);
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

// The object of that name under `parentName` (hidden ones included); null when none.
Engine::SceneObject* FindUnder(Launch& game, std::string_view parentName, std::string_view name);
// Taps the middle of the object's rect on the screen, as a finger would.
void TapOn(Launch& game, Engine::SceneObject* target);

// The first launch's store as the tutorial leaves it: the flag set and 100 money.
void TutorialLeftovers();

// Stands at a point until a condition holds or a number of frames pass.
using StandUntil = std::function<void(Engine::Vec3, int, const std::function<bool()>&)>;
// One errand of the facilities, when one is due: clean laundry to the guest waiting for it; dirty
// laundry into the washer; clean laundry out of it for a waiting guest; a guest's basket taken;
// paper fetched from the shelf and laid in a toilet that wants it. False when nothing is due.
bool KeepFacilities(Launch& game, const StandUntil& standUntil);

// The scripted keeper of the site for `seconds`: runs the open facilities' errands (clean laundry
// back to a waiting guest, dirty laundry into the washer, clean laundry out of it, a guest's
// basket taken, paper laid in a toilet that wants it), else cleans the dirty objects of `rooms`
// and the toilets (standing in each zone until it is clean), else picks up every loose note, else
// stands half a second at `desk`. `frame` runs after every frame the keeper lets pass. Returns the cleanings
// done.
int KeepTheSite(Launch& game, const std::vector<Room*>& rooms, Engine::Vec3 desk, double seconds,
                const std::function<void()>& frame);

// Fails the test for every warning or error line the launch logged, except those containing one of
// `expected`; each level test ends with it, so a fault that only writes a line is still caught.
void ExpectNoUnexpectedLines(Launch& game, std::initializer_list<std::string_view> expected = {});
void ExpectNoUnexpectedLines(const Engine::LogCapture& log,
                             std::initializer_list<std::string_view> expected = {});

} // namespace LevelTest
