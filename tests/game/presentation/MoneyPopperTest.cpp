#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/ExperiencePopUI.h"
#include "game/presentation/MoneyPopper/GemDisplay.h"
#include "game/presentation/MoneyPopper/GemPopUI.h"
#include "game/presentation/MoneyPopper/MoneyDisplay.h"
#include "game/presentation/MoneyPopper/MoneyPopUI.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

template <class T> Prefab TokenTemplate(const char* name) {
	return Prefab{name, [](SceneObject& o) {
		              o.AddComponent<Ui::RectTransform>();
		              o.AddComponent<T>();
	              }};
}

// A HUD as the level scenes build it: the popper with its templates and a money and a gem counter
// whose icons sit near the top of the screen.
void BuildHud(SceneBuildContext& ctx) {
	auto& popper = ctx.CreateObject("MoneyPopper").AddComponent<MoneyPopper>();
	popper.moneyTemplate = TokenTemplate<MoneyPopUI>("Money");
	popper.gemTemplate = TokenTemplate<GemPopUI>("Gem");
	popper.experienceTemplate = TokenTemplate<ExperiencePopUI>("Experience");
	auto& moneyIcon = ctx.CreateObject("MoneyIcon", {100, 1100, 0}).AddComponent<Ui::Image>();
	auto& label = ctx.CreateObject("MoneyText").AddComponent<Ui::Text>();
	auto& money = ctx.CreateObject("MoneyDisplay").AddComponent<MoneyDisplay>();
	money.moneyIcon = Handle<Ui::Image>(&moneyIcon);
	money.textField = Handle<Ui::Text>(&label);
	auto& gemIcon = ctx.CreateObject("GemIcon", {400, 1100, 0}).AddComponent<Ui::Image>();
	ctx.CreateObject("GemDisplay").AddComponent<GemDisplay>().gemIcon = Handle<Ui::Image>(&gemIcon);
}

// Whether `at` lies on the way from `from` toward `to` (the arrival is a straight line).
void ExpectHeading(Vec3 from, Vec3 at, Vec3 to) {
	const Vec3 went = (at - from).Normalized(), wanted = (to - from).Normalized();
	EXPECT_NEAR(went.x, wanted.x, 1e-3f);
	EXPECT_NEAR(went.y, wanted.y, 1e-3f);
}

template <class T> std::vector<T*> Flying() {
	std::vector<T*> out;
	for (T* token : FindObjectsOfType<T>())
		if (token->InFlight()) out.push_back(token);
	return out;
}

// The ways a burst of ten money tokens worth 100 can end; each must pay exactly 100.
enum class Ending { Lands, KillAllThenDestroy, OneDestroyedMidFlight, SceneReload, KillAllThenReload };
struct EndingCase {
	const char* name;
	Ending ending;
};
const EndingCase Endings[] = {
    {"Lands", Ending::Lands},
    {"KillAllThenDestroy", Ending::KillAllThenDestroy},
    {"OneDestroyedMidFlight", Ending::OneDestroyedMidFlight},
    {"SceneReload", Ending::SceneReload},
    {"KillAllThenReload", Ending::KillAllThenReload},
};

class TokenConservationTest : public testing::TestWithParam<EndingCase> {};

TEST_P(TokenConservationTest, TenTokensPayTheirValueExactlyOnce) {
	TestRuntime rt;
	rt.Build(BuildHud);
	rt.RunFrames(1);
	SaveData::SetMoney(5);
	MoneyPopper::Instance().Spawn(10, 100);
	rt.RunFrames(10); // some in the air, some still waiting to leave
	ASSERT_EQ(Flying<MoneyPopUI>().size(), 10u);
	EXPECT_EQ(SaveData::Money(), 5.0f);

	switch (GetParam().ending) {
	case Ending::Lands:
		break;
	case Ending::KillAllThenDestroy:
		Tw::KillAll();
		for (MoneyPopUI* token : FindObjectsOfType<MoneyPopUI>(true))
			Destroy(token->Object());
		break;
	case Ending::OneDestroyedMidFlight:
		Destroy(Flying<MoneyPopUI>().front()->Object());
		break;
	case Ending::SceneReload:
		rt.Build(BuildHud, "Again");
		break;
	case Ending::KillAllThenReload:
		Tw::KillAll();
		rt.Build(BuildHud, "Again");
		break;
	}
	rt.RunSeconds(3);
	EXPECT_EQ(SaveData::Money(), 105.0f);
	EXPECT_TRUE(Flying<MoneyPopUI>().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, TokenConservationTest, testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyPopperTest, OneTokenLeavesAtOnceLandsOnTheCounterAfterOneSecondAndReturnsToThePool) {
	TestRuntime rt;
	rt.Build(BuildHud);
	rt.RunFrames(1);
	MoneyPopper::Instance().Spawn(1, 5, {}, 0, {}, false, 0, true); // UI space, zero: bottom-left
	rt.RunFrames(45);
	EXPECT_EQ(SaveData::Money(), 0.0f);
	ASSERT_EQ(Flying<MoneyPopUI>().size(), 1u);
	MoneyPopUI* token = Flying<MoneyPopUI>().front();
	ExpectHeading({0, 0, 0}, token->GetTransform().Position(), {100, 1100, 0});
	rt.RunFrames(4);
	EXPECT_EQ(SaveData::Money(), 0.0f);
	rt.RunFrames(1); // 1.0 s
	EXPECT_EQ(SaveData::Money(), 5.0f);
	EXPECT_FALSE(token->Object().ActiveSelf()); // back in the pool
	EXPECT_EQ(token->GetTransform().LocalScale(), Vec3::Zero());
	auto* text = FindFirstObjectOfType<MoneyDisplay>()->textField.Get();
	EXPECT_EQ(text->GetText(), "5"); // the counter followed the change event

	MoneyPopper::Instance().Spawn(1, 5);
	EXPECT_EQ(FindObjectsOfType<MoneyPopUI>(true).size(), 1u); // the same token, reused
	rt.RunSeconds(2);
	EXPECT_EQ(SaveData::Money(), 10.0f);
}

TEST(MoneyPopperTest, ExperienceTokensDieWithTheirObjectAndStillPay) {
	TestRuntime rt;
	rt.Build(BuildHud);
	rt.RunFrames(1);
	MoneyPopper::Instance().SpawnExp(10, 10);
	rt.RunFrames(5);
	for (ExperiencePopUI* token : Flying<ExperiencePopUI>())
		Destroy(token->Object());
	rt.RunSeconds(3);
	EXPECT_EQ(SaveData::Experience(), 10);
}

TEST(MoneyPopperTest, GemSplitsPayEveryGem) {
	struct Case {
		int count, value;
		std::vector<int> shares; // what the tokens carry, in spawn order
	} cases[] = {
	    {3, 10, {3, 3, 4}}, {4, 10, {2, 2, 2, 4}}, {1, 5, {5}},
	    {0, 7, {}},         {-2, 7, {}},           {5, 3, {0, 0, 0, 0, 3}},
	};
	for (const Case& c : cases) {
		TestRuntime rt;
		rt.Build(BuildHud);
		rt.RunFrames(1);
		MoneyPopper::Instance().SpawnGem(c.count, c.value);
		std::vector<int> shares;
		for (GemPopUI* token : Flying<GemPopUI>())
			shares.push_back(static_cast<int>(token->Value()));
		EXPECT_EQ(shares, c.shares) << c.count << " tokens of " << c.value;
		rt.RunSeconds(3);
		EXPECT_EQ(SaveData::Gem(), c.value) << c.count << " tokens of " << c.value;
	}
}

TEST(MoneyPopperTest, NothingIsSentForNoTokensAndNonPositiveValuesAreNeverPaid) {
	TestRuntime rt;
	rt.Build(BuildHud);
	rt.RunFrames(1);
	SaveData::SetMoney(50);
	MoneyPopper::Instance().Spawn(0, 100);
	MoneyPopper::Instance().Spawn(2, -40);
	rt.RunSeconds(3);
	EXPECT_EQ(SaveData::Money(), 50.0f);
}

TEST(MoneyPopperTest, WithoutCountersTokensFlyToTheTopRightCorner) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) {
		ctx.CreateObject("MoneyPopper").AddComponent<MoneyPopper>().moneyTemplate =
		    TokenTemplate<MoneyPopUI>("Money");
	});
	rt.RunFrames(1);
	MoneyPopper::Instance().Spawn(1, 5, {}, 0);
	MoneyPopUI* token = Flying<MoneyPopUI>().front();
	rt.RunFrames(45);
	const float w = static_cast<float>(rt.Get().ScreenWidth()),
	            h = static_cast<float>(rt.Get().ScreenHeight());
	ExpectHeading({w / 2, h / 2, 0}, token->GetTransform().Position(), {w, h, 0});
	rt.RunSeconds(1);
	EXPECT_EQ(SaveData::Money(), 5.0f);
}

} // namespace

namespace {

// Records the money the store announces, into a list that outlives the runtime.
class MoneyWatch : public Engine::Component {
public:
	std::vector<float>* heard = nullptr;
	void Changed(float money) { heard->push_back(money); }
};

// Quitting with tokens in the air pays them at shutdown, while the store and the bus still exist;
// the teardown that follows must not pay again into a half-torn runtime.
TEST(MoneyPopperTest, QuittingMidFlightPaysOnceAtShutdown) {
	std::vector<float> heard;
	{
		Engine::TestRuntime rt;
		rt.Build(BuildHud);
		rt.RunFrames(1);
		auto& watch = rt.Create("Watch").AddComponent<MoneyWatch>();
		watch.heard = &heard;
		TamrokGame::EventSystem::EventManager::StartListening(SaveData::OnMoneyChanged, watch,
		                                                      &MoneyWatch::Changed);
		MoneyPopper::Instance().Spawn(4, 40);
		rt.RunFrames(5);
		EXPECT_TRUE(heard.empty());
	}
	EXPECT_EQ(heard, (std::vector<float>{10, 20, 30, 40}));
}

} // namespace

namespace {

// What is in the air stays on record beside the wallet until it lands, so a killed run pays it at
// the next run's start, once.
TEST(MoneyPopperTest, SharesInTheAirAreOnRecordAndAKilledRunsArePaidNextTime) {
	const std::string moneyKey = std::string(PopUI::InFlightPrefix) + "0";
	Engine::TestRuntime rt;
	SaveData::SetFloat(moneyKey, 7.5f); // left by a run killed mid-flight
	rt.Build(BuildHud);
	rt.RunFrames(1);
	EXPECT_FLOAT_EQ(SaveData::Money(), 7.5f);
	EXPECT_FLOAT_EQ(SaveData::GetFloat(moneyKey), 0.0f);

	MoneyPopper::Instance().Spawn(4, 40);
	rt.RunFrames(3);
	EXPECT_FLOAT_EQ(SaveData::GetFloat(moneyKey) + SaveData::Money(), 47.5f);
	EXPECT_GT(SaveData::GetFloat(moneyKey), 0.0f);
	rt.RunSeconds(3.0f);
	EXPECT_FLOAT_EQ(SaveData::Money(), 47.5f);
	EXPECT_FLOAT_EQ(SaveData::GetFloat(moneyKey), 0.0f);
	PopUI::SettleLastRun(); // later calls of the same run pay nothing again
	EXPECT_FLOAT_EQ(SaveData::Money(), 47.5f);
}

} // namespace
