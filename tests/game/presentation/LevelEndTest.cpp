/*
 * Checks what a finished level pays and how it changes the saved level and attempt count. The
 * reward formula and the wheel's angle ranges are tested as plain functions, the success and
 * failure screens inside a built scene. A recorder takes the place of the money spawner, so
 * payouts are read as bursts instead of saved money. Tests let the arrow slide for a known time,
 * call a button's handler directly and then run past the delay before the next level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/MoneySpawner.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "game/presentation/LevelEnd/CanvasFail.h"
#include "game/presentation/LevelEnd/CanvasSuccess.h"
#include "game/presentation/LevelEnd/LevelEndButtons.h"
#include "game/presentation/LevelEnd/WheelOfFortune.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeManager;

// Keeps every burst asked for instead of flying tokens.
class SpawnRecorder : public Component, public IMoneySpawner {
public:
	// The value is the worth of the whole burst, not of one token: ten tokens at 1000 pay 1000
	// together.
	struct Burst {
		int count;
		float value;
	};
	std::vector<Burst> bursts;
	void Spawn(int count, float moneyValue, Vec3, float, Vec3, bool, float, bool) override {
		bursts.push_back({count, moneyValue});
	}
};

struct RewardCase {
	int level;
	float score;
	int reward;
};

// The base is 100 at levels 1 and 3, 250 at 4, 5 and 7, and 500 at 8 and 9. A score of 100 earns
// the larger multiplier, so level 9 gives 500 + 4 × 100 = 900; lower scores earn the smaller one,
// so level 5 with 80 gives 250 + 2 × 80 = 410.
TEST(CanvasSuccessRewardTest, BaseByLevelPlusTheScoreBonus) {
	const RewardCase cases[] = {
	    {1, 100.0f, 500}, // 100 + 4 × 100
	    {1, 99.9f, 298},  // the smaller multiplier on the whole score: 100 + 2 × 99
	    {1, 0.0f, 100},   {3, 0.0f, 100}, {4, 0.0f, 250},   {5, 80.0f, 410},
	    {7, 0.0f, 250},   {8, 0.0f, 500}, {9, 100.0f, 900},
	};
	for (const RewardCase& c : cases)
		EXPECT_EQ(CanvasSuccess::Reward(c.level, c.score, 2, 4), c.reward)
		    << "level " << c.level << " score " << c.score;
}

// Results lie above -180 and up to 180 inclusive, so both ends of the half turn map to 180.
// Several turns are removed as well: 540 becomes 180 and -720 becomes 0.
TEST(WheelOfFortuneTest, AnglesNormaliseIntoHalfOpenHalfTurns) {
	const std::pair<float, float> cases[] = {{-190, 170}, {190, -170}, {180, 180}, {-180, 180},
	                                         {540, 180},  {0, 0},      {359, -1},  {-720, 0}};
	for (auto [in, out] : cases)
		EXPECT_FLOAT_EQ(WheelOfFortune::NormalizeAngle(in), out) << in;
	// The tested angle is normalised before it is compared, and the upper bound belongs to the
	// part.
	WOFPart part{150, 180, 3};
	EXPECT_TRUE(part.Contains(-190)); // 170
	EXPECT_TRUE(part.Contains(-180)); // 180
	EXPECT_FALSE(part.Contains(190)); // -170
}

// A success screen on saved level 1 with score 100 (reward 500) over two areas, x2 on the left
// half of the travel and x3 on the right, with a gap between them.
class CanvasSuccessTest : public testing::Test {
protected:
	// Assets are loaded before the scene is built because the upgrade manager is handed the full
	// list during the build. The saved upgrade level 4 and attempt count 3 differ from the 1
	// expected after a success, so a missing reset shows up.
	void SetUp() override {
		TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts({{"upgrades.json", R"([{"name": "speed", "maxLevel": 6}])"}});
		SaveData::SetUpgradeLevel("speed", 4);
		SaveData::SetAttemptCount(3);
		rt.Build([&](SceneBuildContext& ctx) {
			ctx.CreateObject("UpgradeManager").AddComponent<UpgradeManager>().upgrades =
			    Assets<Upgrade>::All();
			ctx.CreateObject("LevelManager").AddComponent<TamrokGame::LevelSystem::LevelManager>();
			spawner = &ctx.CreateObject("Spawner").AddComponent<SpawnRecorder>();
			screen = &ctx.CreateObject("LevelComplete");
			success = &screen->AddComponent<CanvasSuccess>();
			success->score = 100;
			claim = &ctx.CreateObject("Claim", &screen->GetTransform()).AddComponent<Ui::Button>();
			no = &ctx.CreateObject("No", &screen->GetTransform()).AddComponent<Ui::Button>();
			money = &ctx.CreateObject("Money", &screen->GetTransform()).AddComponent<Ui::Text>();
			arrow = &ctx.CreateObject("Arrow", &screen->GetTransform()).GetTransform();
			arrow->SetLocalPosition({-450, 0, 0});
			success->claimButton = HandleOf(*claim);
			success->noThanksButton = HandleOf(*no);
			success->moneyText = HandleOf(*money);
			success->multiplierArrow = HandleOf(*arrow);
			// From -450 at 1200 units a second, the arrow is over x2 until 0.25 s, in the gap
			// until 0.5 s and over x3 until 0.75 s. The slide times in the tests are chosen from
			// these windows.
			success->multiplierAreas = {Area(2, -450, -150), Area(3, 150, 450)};
			success->buttonSuccess = HandleOf(screen->AddComponent<ButtonSuccess>());
		});
	}
	static CanvasSuccess::MultiplierArea Area(int multiplier, float minX, float maxX) {
		CanvasSuccess::MultiplierArea a;
		a.multiplier = multiplier;
		a.minX = minX;
		a.maxX = maxX;
		return a;
	}
	// Lets the arrow slide for `seconds` (1200 units a second from the left end).
	void Slide(float seconds) { rt.RunSeconds(seconds); }

	// As a member the runtime exists before SetUp uses the asset system and saved data. The raw
	// pointers below refer to objects in its scene and are not owned by the fixture.
	TestRuntime rt;
	SpawnRecorder* spawner = nullptr;
	SceneObject* screen = nullptr;
	CanvasSuccess* success = nullptr;
	Ui::Button *claim = nullptr, *no = nullptr;
	Ui::Text* money = nullptr;
	Transform* arrow = nullptr;
};

// The first press settles the showing and disables both buttons; the handlers are then called
// directly, so they have to refuse by themselves. The single burst is 500 × 2.
TEST_F(CanvasSuccessTest, ClaimingTwicePaysOnceAndMovesOnOnce) {
	Slide(0.1f); // over x2
	success->ClaimButtonClicked();
	success->ClaimButtonClicked();
	success->NoThanksButtonClicked();
	EXPECT_FALSE(claim->interactable);
	EXPECT_FALSE(no->interactable);
	ASSERT_EQ(spawner->bursts.size(), 1u);
	EXPECT_EQ(spawner->bursts[0].count, 10);
	EXPECT_EQ(spawner->bursts[0].value, 1000.0f);
	// The next level follows about two seconds after the press: not yet at 1.9 s, done by 2.1 s.
	rt.RunSeconds(1.9f);
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
	rt.RunSeconds(0.2f);
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
	EXPECT_EQ(SaveData::AttemptCount(), 1);
	EXPECT_EQ(Assets<Upgrade>::Get("speed")->level, 1);
	// Long enough for a second continuation, had an ignored press queued one, to push the level to
	// 3.
	rt.RunSeconds(3.0f);
	EXPECT_EQ(SaveData::CurrentLevel(), 2); // one continuation
}

TEST_F(CanvasSuccessTest, DecliningThenClaimingPaysThePlainRewardOnce) {
	Slide(0.1f);
	// Declined while the arrow is over x2, yet the plain 500 is paid and the later claim adds
	// nothing.
	success->NoThanksButtonClicked();
	success->ClaimButtonClicked();
	ASSERT_EQ(spawner->bursts.size(), 1u);
	EXPECT_EQ(spawner->bursts[0].value, 500.0f);
	EXPECT_EQ(money->GetText(), "500");
	rt.RunSeconds(2.1f);
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
}

// Stopped in the gap between areas, the multiplier the arrow last crossed holds.
TEST_F(CanvasSuccessTest, BetweenAreasTheLastMultiplierHolds) {
	// The arrow is at -450 + 0.3 × 1200 = -90, inside neither area.
	Slide(0.3f); // x2 passed, now in the gap
	ASSERT_EQ(success->GetCurrentArea(), nullptr);
	success->ClaimButtonClicked();
	ASSERT_EQ(spawner->bursts.size(), 1u);
	EXPECT_EQ(spawner->bursts[0].value, 1000.0f);
}

TEST_F(CanvasSuccessTest, OverTheRightAreaTheClaimTriples) {
	// The arrow is at -450 + 0.6 × 1200 = 270, so the claim pays 500 × 3.
	Slide(0.6f);
	success->ClaimButtonClicked();
	ASSERT_EQ(spawner->bursts.size(), 1u);
	EXPECT_EQ(spawner->bursts[0].value, 1500.0f);
}

// Shown again, the screen answers again, and only one tween drives the arrow.
TEST_F(CanvasSuccessTest, ShowingAgainRestartsWithOneArrowTween) {
	// Declining first leaves the buttons disabled, so the check below proves that showing the
	// screen enables them again.
	success->NoThanksButtonClicked();
	screen->SetActive(false);
	rt.RunFrames(1);
	screen->SetActive(true);
	rt.RunFrames(1);
	EXPECT_TRUE(claim->interactable);
	// Kill returns how many tweens it stopped; a second one left over from the first showing would
	// make this 2.
	EXPECT_EQ(Tw::Kill(*arrow), 1);
}

// One level end per showing: whichever button presses first, the other then does nothing; the
// review moment comes only after level 1.
TEST_F(CanvasSuccessTest, OneLevelEndPerShowingAndTheReviewMomentAfterLevelOne) {
	auto* succeed = screen->GetComponent<ButtonSuccess>();
	auto* fail = &screen->AddComponent<ButtonFail>();
	int reviews = 0;
	succeed->OnReviewMoment.AddListener([&] { ++reviews; });
	succeed->OnClick();
	fail->OnClick();
	succeed->OnClick();
	// Success sets the attempts from 3 back to 1. A counted failure would have made that 2, and a
	// second success would have reached level 3.
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
	EXPECT_EQ(SaveData::AttemptCount(), 1);
	EXPECT_EQ(reviews, 1);
	// Hiding and showing rearms the buttons at once, with no frame needed in between.
	screen->SetActive(false);
	screen->SetActive(true); // shown again, on level 2
	succeed->OnClick();
	EXPECT_EQ(SaveData::CurrentLevel(), 3);
	EXPECT_EQ(reviews, 1);
}

// The failure screen pays its amount every time it shows; its button counts the attempt once.
TEST(CanvasFailTest, EachShowingPaysAndTheButtonCountsOneAttempt) {
	TestRuntime rt;
	SaveData::SetAttemptCount(1);
	SpawnRecorder* spawner = nullptr;
	SceneObject* screen = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		spawner = &ctx.CreateObject("Spawner").AddComponent<SpawnRecorder>();
		screen = &ctx.CreateObject("LevelFailed");
		screen->AddComponent<CanvasFail>();
		screen->AddComponent<ButtonFail>();
	});
	screen->SetActive(false);
	screen->SetActive(true);
	// The build shows the screen once and the toggle shows it again, which makes two payments.
	ASSERT_EQ(spawner->bursts.size(), 2u);
	EXPECT_EQ(spawner->bursts[1].count, 10);
	EXPECT_EQ(spawner->bursts[1].value, 1000.0f);
	auto* fail = screen->GetComponent<ButtonFail>();
	fail->OnClick();
	fail->OnClick();
	// Starting from 1, a second counted press would have given 3.
	EXPECT_EQ(SaveData::AttemptCount(), 2);
}

} // namespace
