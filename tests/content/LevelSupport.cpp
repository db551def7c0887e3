#include "tests/content/LevelSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "engine/data/AssetSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Cash.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace LevelTest {

using namespace Engine;

TempDataDir::TempDataDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "wayside-level-XXXXXX").string();
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	if (const char* made = mkdtemp(buffer.data())) path = made;
}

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
	Content::LoadGameAssets(AssetSystem::Current());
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

PurchaseArea& Launch::Area(std::string_view name) {
	SceneObject* o = nullptr;
	Get().VisitObjects(true, [&](SceneObject& candidate) {
		if (candidate.Name() == name && candidate.GetComponent<PurchaseArea>()) o = &candidate;
		return o == nullptr;
	});
	return *o->GetComponent<PurchaseArea>();
}

void Launch::Teleport(Vec3 at) {
	TestInput::SetStick({});
	Player& player = ThePlayer();
	if (auto* body = player.GetComponent<Rigidbody>()) body->MovePosition(at);
	player.GetTransform().SetPosition(at);
	rt->RunFrames(2);
}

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

} // namespace LevelTest
