#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/CleanableSaver.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

struct SaverCase {
	const char* name;
	const char* record;
	bool dirty;     // laid again from the first frame
	bool malformed; // refused with a line
};

const SaverCase SaverCases[] = {
    {"Dirty", "1", true, false}, {"Clean", "0", false, false}, {"Garbled", "yes", false, true}};

class CleanableSaverTest : public testing::TestWithParam<SaverCase> {};

// A place with stains hung on its getting dirty and its cleaning zone, loaded from a record before
// its first frame: the record reads back at once, and a kept dirt shows its stains and zone.
TEST_P(CleanableSaverTest, AKeptDirtIsLaidAgainWithItsStainsAndZone) {
	const SaverCase& c = GetParam();
	if (c.malformed) ExpectLog(LogLevel::Warning, CleanableSaver::MalformedLine);
	TestRuntime rt;
	CleanableObject* dirt = nullptr;
	CleanableSaver* saver = nullptr;
	SceneObject* stains = nullptr;
	CleanObjectTrigger* zone = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& place = ctx.CreateObject("Place");
		dirt = &place.AddComponent<CleanableObject>();
		stains = &ctx.CreateObject("Stains");
		stains->SetActive(false);
		dirt->UnCleaning.AddPersistent(stains->GetHandle(), &SceneObject::SetActive, true);
		zone = &ctx.CreateObject("Zone").AddComponent<CleanObjectTrigger>();
		zone->cleanableObject = HandleOf(*dirt);
		dirt->cleanObjectTrigger = HandleOf(*zone);
		saver = &place.AddComponent<CleanableSaver>();
		saver->cleanableObject = HandleOf(*dirt);
		saver->OnLoad(c.record);
		// Before any Awake: a place waiting hidden for its area still saves what it was.
		EXPECT_EQ(saver->OnSave(), c.dirty ? "1" : "0");
	});
	rt.RunFrames(10);
	EXPECT_EQ(dirt->IsCleaned(), !c.dirty);
	EXPECT_EQ(stains->ActiveSelf(), c.dirty);
	EXPECT_EQ(zone->GetTransform().LocalScale(), c.dirty ? Vec3::One() : Vec3::Zero());
	EXPECT_EQ(rt.Log().Contains(CleanableSaver::MalformedLine), c.malformed);
	dirt->Clean();
	EXPECT_EQ(saver->OnSave(), "0");
}

INSTANTIATE_TEST_SUITE_P(Records, CleanableSaverTest, testing::ValuesIn(SaverCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
