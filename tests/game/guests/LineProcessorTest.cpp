#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/LineProcessor.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GuestTest;

// A guest that steps straight onto the point it is sent and notes when it was served.
class Walker : public Component {
public:
	std::vector<double> servedAt; // real time of each "ProcessingComplete"
	void MoveTo(Vec3 p) { GetTransform().SetPosition(p); }
	void SendEvent(std::string e) {
		if (e == "ProcessingComplete") servedAt.push_back(Runtime::Current().RealTime());
	}
	ENGINE_MESSAGES(Component, ENGINE_MSG("MoveTo", &Walker::MoveTo),
	                ENGINE_MSG("SendEvent", &Walker::SendEvent))
};

constexpr Vec3 ZoneAt{0, 0, -3};
constexpr Vec3 Away{-20, 0, -20};

class LineProcessorTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		line = Spawn(rt, "Line", {0, 0, 0}, [](SceneObject& o) {
			       for (int i = 0; i < 3; ++i)
				       CreateObject("Line Point " + std::to_string(i), &o.GetTransform())
				           .GetTransform()
				           .SetLocalPosition({static_cast<float>(i) * 2.0f, 0, 0});
			       o.AddComponent<Line>();
		       }).GetComponent<Line>();
		bar = &rt.Create("Bar").AddComponent<Ui::Image>();
		bar->SetFillAmount(0.0f); // the scene lays the bar out empty
		look = &rt.Create("Look").AddComponent<Animator>();
		sound = &rt.Create("Stamp").AddComponent<AudioSource>();
		sound->playOnAwake = false;
		sound->clip = AudioClip::Get("cash1");
		station = Spawn(rt, "Station", ZoneAt, [&](SceneObject& o) {
			          auto& box = o.AddComponent<BoxCollider>();
			          box.isTrigger = true;
			          box.size = {2, 0.2f, 2};
			          auto& p = o.AddComponent<LineProcessor>();
			          p.line = HandleOf(*line);
			          p.fill = HandleOf(*bar);
			          p.animator = HandleOf(*look);
			          p.soundEffect = HandleOf(*sound);
		          }).GetComponent<LineProcessor>();
		station->OnStartProcess.AddListener([this] { ++starts; });
		station->OnEndProcess.AddListener([this] { ++ends; });
	}
	// Queues `count` guests already standing on their points.
	std::vector<Walker*> Queue(int count) {
		std::vector<Walker*> guests;
		for (int i = 0; i < count; ++i) {
			guests.push_back(
			    &rt.Create("Guest" + std::to_string(i), {static_cast<float>(i) * 2.0f + 0.2f, 0, 0})
			         .AddComponent<Walker>());
			line->AddCustomer(guests.back()->GetObject());
		}
		return guests;
	}

	TestRuntime rt;
	Line* line = nullptr;
	Ui::Image* bar = nullptr;
	Animator* look = nullptr;
	AudioSource* sound = nullptr;
	LineProcessor* station = nullptr;
	int starts = 0;
	int ends = 0;
};

// One visit, as commands each followed by a run: P/p the player enters/leaves, W a "Processor"
// enters, V an untagged visitor enters, B the head walks off point 0, b it comes back.
struct Step {
	char what;
	float seconds;
};

struct Visit {
	const char* name;
	std::vector<Step> steps;
	int served;
	float time; // elapsed serving time at the end
	bool started, working;
	int starts, ends;
};

// clang-format off
const Visit Visits[] = {
    // name                          steps                                    served time  started working starts ends
    {"NotYetAtTwoPointNine",         {{'P', 2.9f}},                           0,     2.9f, true,   true,   1,     0},
    {"FullBarServesTheHead",         {{'P', 3.1f}},                           1,     0.0f, false,  false,  1,     1},
    {"BlockedKeepsTheTime",          {{'P', 1.5f}, {'B', 2.0f}},              0,     1.5f, false,  false,  1,     1},
    {"ResumesWhenTheHeadIsBack",     {{'P', 1.5f}, {'B', 2.0f}, {'b', 1.6f}}, 1,     0.0f, false,  false,  2,     2},
    {"LastWorkerLeavingResets",      {{'P', 1.5f}, {'p', 0.5f}, {'P', 1.6f}}, 0,     1.6f, true,   true,   2,     1},
    {"OneOfTwoLeavingKeepsTheTime",  {{'P', 1.0f}, {'W', 0.5f}, {'p', 1.1f}}, 1,     0.0f, false,  false,  1,     1},
    {"TwoWorkersServeTwiceAsFast",   {{'P', 0.0f}, {'W', 1.6f}},              1,     0.0f, false,  false,  1,     1},
    {"UntaggedVisitorServesNobody",  {{'V', 3.1f}},                           0,     0.0f, false,  false,  0,     0},
};
// clang-format on

void PrintTo(const Visit& v, std::ostream* os) {
	*os << v.name;
}

class LineProcessorVisitTest : public LineProcessorTest, public testing::WithParamInterface<Visit> {};

TEST_P(LineProcessorVisitTest, BarFollowsTheWorkersAndTheHead) {
	const Visit& visit = GetParam();
	Walker* head = Queue(1)[0];
	const Vec3 onPoint = head->GetTransform().Position();
	SceneObject* player = nullptr;
	for (const Step& step : visit.steps) {
		switch (step.what) {
		case 'P':
			player = player ? player : &Worker(rt, "Player", ZoneAt);
			player->GetTransform().SetPosition(ZoneAt);
			break;
		case 'p':
			player->GetTransform().SetPosition(Away);
			break;
		case 'W':
			Worker(rt, "Processor", ZoneAt);
			break;
		case 'V':
			Worker(rt, "Visitor", ZoneAt);
			break;
		case 'B':
			head->GetTransform().SetPosition(onPoint + Vec3{0, 0, 5});
			break;
		case 'b':
			head->GetTransform().SetPosition(onPoint);
			break;
		}
		rt.RunSeconds(step.seconds);
	}
	EXPECT_EQ(static_cast<int>(head->servedAt.size()), visit.served);
	EXPECT_NEAR(station->Time(), visit.time, 0.05f);
	EXPECT_NEAR(bar->FillAmount(), visit.started ? visit.time / station->processTime : 0.0f, 0.02f);
	EXPECT_EQ(station->ProcessStarted(), visit.started);
	EXPECT_EQ(look->GetBool("Working"), visit.working);
	EXPECT_EQ(starts, visit.starts);
	EXPECT_EQ(ends, visit.ends);
}

INSTANTIATE_TEST_SUITE_P(Visits, LineProcessorVisitTest, testing::ValuesIn(Visits),
                         [](const auto& info) { return std::string(info.param.name); });

// A worker who stays serves every 3 s of an arrived head: the next guest moves up 0.5 s after each
// service and the bar starts again from 0, so services come 3.5 s apart (give or take a few
// frames of the move-up wait), one stamp per guest.
TEST_F(LineProcessorTest, StayingWorkerServesTheQueueAtItsCadence) {
	std::vector<Walker*> guests = Queue(3);
	Worker(rt, "Processor", ZoneAt);
	rt.RunSeconds(11.0f);
	double previous = 0.0;
	for (size_t i = 0; i < guests.size(); ++i) {
		ASSERT_EQ(guests[i]->servedAt.size(), 1u) << "guest " << i;
		const double gap = guests[i]->servedAt[0] - previous;
		EXPECT_GE(gap, i == 0 ? 2.98 : 3.5) << "guest " << i;
		EXPECT_LE(gap, i == 0 ? 3.04 : 3.6) << "guest " << i;
		previous = guests[i]->servedAt[0];
	}
	EXPECT_EQ(line->Count(), 0);
	int stamps = 0;
	for (const auto& e : AudioSystem::Current().Recording()->Events())
		if (e.sourceName == "Stamp" && e.kind == AudioEventKind::Play) ++stamps;
	EXPECT_EQ(stamps, 3);
}

TEST(LineProcessorSoundTest, StampFollowsTheSoundSetting) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	SaveData::SetSettingState(SettingsManager::SoundKey, 0);
	auto& sound = rt.Create("Stamp").AddComponent<AudioSource>();
	sound.playOnAwake = false;
	Spawn(rt, "Station", ZoneAt,
	      [&](SceneObject& o) { o.AddComponent<LineProcessor>().soundEffect = HandleOf(sound); });
	rt.RunFrames(1);
	EXPECT_TRUE(sound.mute);
	using TamrokGame::EventSystem::EventManager;
	EventManager::TriggerEvent(AudioManager::OnSoundChanged, 1);
	EXPECT_FALSE(sound.mute);
	EventManager::TriggerEvent(AudioManager::OnSoundChanged, 0);
	EXPECT_TRUE(sound.mute);
}

} // namespace
