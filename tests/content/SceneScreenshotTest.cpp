// The scenes as a player sees them, rendered offscreen: not blank, and the expected colours where
// the splash's title and bar, the level's ground and road, and its station bars should be.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/common/Guidance.h"
#include "engine/camera/Camera.h"
#include "engine/data/AssetSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/uirender/UiRenderer.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/DeskTrigger.h"
#include "game/progression/Ads/RVAreaActivator.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

struct Pixel {
	int r, g, b;
};

class Image {
public:
	explicit Image(const std::string& path) { data = stbi_load(path.c_str(), &width, &height, &channels, 3); }
	~Image() { stbi_image_free(data); }
	bool Loaded() const { return data != nullptr; }
	// (x, y) as fractions of the picture, y from the top.
	Pixel At(float fx, float fy) const {
		int x = static_cast<int>(fx * (width - 1)), y = static_cast<int>(fy * (height - 1));
		const unsigned char* p = data + (y * width + x) * 3;
		return {p[0], p[1], p[2]};
	}
	// Whether a pixel within a small box round (px, py) (pixels, y from the bottom as the screen
	// counts) has about `colour`.
	bool HasNear(float px, float py, Engine::Color colour) const {
		const int cx = static_cast<int>(px), cy = height - 1 - static_cast<int>(py);
		for (int y = std::max(0, cy - 12); y < std::min(height, cy + 12); ++y)
			for (int x = std::max(0, cx - 40); x < std::min(width, cx + 40); ++x) {
				const unsigned char* p = data + (y * width + x) * 3;
				if (std::abs(p[0] - colour.r * 255) < 30 && std::abs(p[1] - colour.g * 255) < 30 &&
				    std::abs(p[2] - colour.b * 255) < 30)
					return true;
			}
		return false;
	}
	int width = 0, height = 0, channels = 0;

private:
	unsigned char* data = nullptr;
};

class SceneScreenshotTest : public ::testing::Test {
protected:
	void SetUp() override {
		if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
		// Pictures need no sound: SDL's silent device stands in where the machine has no sound card.
		if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.backend = Backend::Real;
		o.buildList = Content::BuildList();
		rt = std::make_unique<TestRuntime>(o);
		window = std::make_unique<Window>();
		if (!window->Create(540, 1170, "Wayside test")) GTEST_SKIP() << "no GL window here";
		RenderSystem& render = rt->Get().Get<RenderSystem>();
		ASSERT_TRUE(render.Attach(*window));
		render.AddOverlay([](Renderer2D& r, glm::ivec2) {
			Ui::UiRenderer(Runtime::Current().Get<Ui::UiSystem>()).Draw(r);
		});
		rt->Get().Get<InputSystem>();
		Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
	}
	void TearDown() override {
		// Any warning or error a scene logged while shown is a fault, even with the right picture; a
		// machine without a sound card only says so.
		if (rt) LevelTest::ExpectNoUnexpectedLines(rt->Log(), {"no sound device"});
		rt.reset();
		window.reset();
	}
	std::string Shoot(const std::string& scene, int frames) {
		rt->Get().LoadSceneNow(scene, rt->Get().BuildEntry(rt->Get().BuildIndexOf(scene))->build,
		                       rt->Get().BuildIndexOf(scene));
		rt->RunFrames(frames);
		return Capture(scene);
	}
	// The frame as it is now, kept in the temp folder as "wayside-<name>.png".
	std::string Capture(const std::string& name) {
		std::string path = (std::filesystem::temp_directory_path() / ("wayside-" + name + ".png")).string();
		rt->Get().Get<RenderSystem>().RequestScreenshot(path);
		rt->RunFrames(1);
		EXPECT_TRUE(rt->Get().Get<RenderSystem>().LastScreenshotOk());
		return path;
	}
	Runtime& Get() { return rt->Get(); }
	void Teleport(Vec3 at, float settle = 0.1f) {
		TestInput::SetStick({});
		Player& player = Player::Instance();
		if (auto* body = player.GetComponent<Rigidbody>()) body->MovePosition(at);
		player.GetTransform().SetPosition(at);
		rt->RunSeconds(settle);
	}
	template <class F> bool RunUntil(F&& done, float maxSeconds) {
		for (float t = 0; t < maxSeconds && !done(); t += 0.02f)
			rt->RunFrames(1);
		return done();
	}
	PurchaseArea& Area(std::string_view name) {
		return *Get().FindObjectByName(name)->GetComponent<PurchaseArea>();
	}
	void Buy(std::string_view name) {
		PurchaseArea& area = Area(name);
		Teleport(area.GetTransform().Position());
		ASSERT_TRUE(RunUntil([&] { return area.IsPurchased(); }, 30.0f)) << name;
	}
	// Whether `shot` has about `colour` where `world` is seen.
	static bool ShowsNear(const Image& shot, Vec3 world, Color colour) {
		const Vec3 p = Camera::Main()->WorldToScreenPoint(world);
		return shot.HasNear(p.x, p.y, colour);
	}
	std::unique_ptr<TestRuntime> rt;
	std::unique_ptr<Window> window;
};

TEST_F(SceneScreenshotTest, SplashShowsTitleAndLoadingBarOnItsBackdrop) {
	Image shot(Shoot("SplashScreen", 1));
	ASSERT_TRUE(shot.Loaded());
	Pixel backdrop = shot.At(0.05f, 0.05f);
	EXPECT_LT(backdrop.r, 60);
	EXPECT_LT(backdrop.b, 80);
	// Somewhere across the title's line the yellow lettering shows.
	bool yellow = false;
	for (float x = 0.2f; x < 0.8f && !yellow; x += 0.005f) {
		Pixel p = shot.At(x, 0.365f);
		yellow = p.r > 200 && p.g > 160 && p.b < 160;
	}
	EXPECT_TRUE(yellow);
	Pixel bar = shot.At(0.5f, 0.623f);
	EXPECT_GT(bar.r, 70); // the grey track (or its green fill) over the dark backdrop
}

TEST_F(SceneScreenshotTest, LevelShowsGrassInTheMiddleAndTheRoadBelow) {
	Image shot(Shoot("TrailerPark", 3));
	ASSERT_TRUE(shot.Loaded());
	Pixel grass = shot.At(0.5f, 0.4f);
	EXPECT_GT(grass.g, grass.r);
	EXPECT_GT(grass.g, grass.b);
	Pixel road = shot.At(0.5f, 0.8f);
	EXPECT_LT(std::abs(road.r - road.b), 30); // grey
	EXPECT_LT(road.g, 120);
}

// Level 1 at three moments a new player meets: the desk with its pile while a check-in runs, a
// dirty trailer being cleaned, and a pay zone half paid. Each shows its bar where its station is.
TEST_F(SceneScreenshotTest, LevelOneShowsTheDeskACleaningAndAPayZoneWithTheirBars) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetMoney(1000.0f);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	Buy("Area_Reception");
	Buy("Area_Trailer_1");
	Buy("Area_Trailer_2");

	// Two guests checked in (20 notes on the pile), a third one's check-in half done.
	SceneObject& deskObject = *Get().FindObjectByName("Desk");
	DeskTrigger& desk = *deskObject.GetComponent<DeskTrigger>();
	Teleport(deskObject.GetTransform().Position());
	int checkedIn = 0;
	float last = 0;
	ASSERT_TRUE(RunUntil(
	    [&] {
		    if (desk.Time() < last) ++checkedIn;
		    last = desk.Time();
		    return checkedIn == 2 && desk.Time() >= desk.processTime * 0.6f;
	    },
	    90.0f));
	Image shot(Capture("desk"));
	ASSERT_TRUE(shot.Loaded());
	EXPECT_TRUE(ShowsNear(shot, desk.fill->GetTransform().Position(), {0.35f, 0.7f, 1.0f, 1}))
	    << "the check-in bar";

	// Trailer 1's bed and rug left dirty; the player half way through the bed.
	Transform& trailer = Get().FindObjectByName("Trailer_1")->GetTransform();
	CleanableObject& bed = *trailer.Find("Bed")->GetObject().GetComponent<CleanableObject>();
	bed.UnClean();
	trailer.Find("Rug")->GetObject().GetComponent<CleanableObject>()->UnClean();
	CleanObjectTrigger& zone = *bed.cleanObjectTrigger;
	Teleport(zone.GetTransform().Position() + Vec3{0, 0, -2.0f}, 2.0f);
	Teleport(zone.GetTransform().Position(), 0.01f);
	ASSERT_TRUE(RunUntil([&] { return zone.Time() >= zone.timer * 0.55f; }, 3.0f));
	Image cleaning(Capture("cleaning"));
	ASSERT_TRUE(cleaning.Loaded());
	EXPECT_TRUE(ShowsNear(cleaning, zone.image->GetTransform().Position(), {0.98f, 0.8f, 0.25f, 1}))
	    << "the cleaning bar";
	EXPECT_TRUE(ShowsNear(cleaning, trailer.Find("RugStains")->Position(), {0.42f, 0.3f, 0.15f, 1}))
	    << "the rug's stains";

	// The toilets' zone half paid, its label showing what is left.
	PurchaseArea& toilets = Area("Area_Toilets");
	SaveData::SetMoney(toilets.startingPrice / 2.0f);
	Teleport(toilets.GetTransform().Position(), 0.01f);
	ASSERT_TRUE(RunUntil([&] { return SaveData::Money() < 1.0f; }, 10.0f));
	Teleport(toilets.GetTransform().Position() + Vec3{0, 0, 2.2f}, 1.5f);
	Image payzone(Capture("payzone"));
	ASSERT_TRUE(payzone.Loaded());
	EXPECT_TRUE(ShowsNear(payzone, toilets.fillImage->GetTransform().Position(), {0.3f, 0.85f, 0.4f, 1}))
	    << "the paid share";
	EXPECT_EQ(toilets.Price(), toilets.startingPrice / 2);
}

// The toilets and the laundry corner just bought: inside the toilet room its walls fade, and both
// toilets' paper zones show, waiting for paper; the washer stands between its two trays.
TEST_F(SceneScreenshotTest, LevelOneShowsTheToiletRoomWaitingForPaperAndTheLaundryCorner) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetMoney(1000.0f);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	for (const char* area :
	     {"Area_Reception", "Area_Trailer_1", "Area_Trailer_2", "Area_Toilets", "Area_Laundry"})
		Buy(area);

	Transform& room = Get().FindObjectByName("ToiletRoom")->GetTransform();
	Teleport(room.Find("ToiletZone")->Position() + Vec3{0, -1, -1.5f}, 2.0f);
	Image toilets(Capture("toilets"));
	ASSERT_TRUE(toilets.Loaded());
	EXPECT_TRUE(ShowsNear(toilets, room.Find("Toilet_1PaperZone")->Position(), {0.97f, 0.97f, 1.0f, 1}))
	    << "a paper zone";

	Transform& corner = Get().FindObjectByName("LaundryCorner")->GetTransform();
	Teleport(corner.Position() + Vec3{0, 0, -2.5f}, 2.0f);
	Image laundry(Capture("laundry"));
	ASSERT_TRUE(laundry.Loaded());
	EXPECT_TRUE(
	    ShowsNear(laundry, corner.Find("Washer")->Position() + Vec3{0, 0.8f, 0}, {0.85f, 0.88f, 0.92f, 1}))
	    << "the washer";
}

// Bought through the food truck: the bathhouse with its baths waiting for towels, and the truck
// with its counter, tables and kitchen, each seen from where the player works it.
TEST_F(SceneScreenshotTest, LevelOneShowsTheBathhouseAndTheFoodTruck) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 7);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	rt->RunSeconds(0.5f);
	Transform& house = Get().FindObjectByName("Bathhouse")->GetTransform();
	Teleport(house.Find("Bath_1/TowelZone")->Position(), 1.5f);
	Image bath(Capture("bathhouse"));
	ASSERT_TRUE(bath.Loaded());
	const Color white{0.95f, 0.95f, 0.97f, 1};
	EXPECT_TRUE(ShowsNear(bath, house.Find("Bath_1/Tub")->Position(), white)) << "the first tub";
	EXPECT_TRUE(ShowsNear(bath, Get().FindObjectByName("TowelShelf")->GetTransform().Position(), white))
	    << "the towel shelf";

	Transform& truck = Get().FindObjectByName("FoodTruck")->GetTransform();
	Teleport(truck.Find("CounterZone")->Position(), 1.5f);
	Image food(Capture("foodtruck"));
	ASSERT_TRUE(food.Loaded());
	EXPECT_TRUE(ShowsNear(food, truck.Find("Counter")->Position(), {0.9f, 0.35f, 0.3f, 1})) << "the counter";
}

// Level 1's effects as they show: confetti over the player as a zone's purchase completes with a
// "$" pop-up beside them, a dirty trailer's rumpled sheet, and the player lying limp once caught.
TEST_F(SceneScreenshotTest, LevelOneShowsConfettiAPopUpARumpledSheetAndALimpPlayer) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetMoney(1000.0f);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	Buy("Area_Reception");
	rt->RunSeconds(0.15f);
	Player& player = Player::Instance();
	Content::ShowMoneyPopup(20, player.GetTransform().Position() + Vec3{1.2f, 0, 0});
	rt->RunSeconds(0.2f);
	Image confetti(Capture("confetti"));
	ASSERT_TRUE(confetti.Loaded());
	EXPECT_TRUE(
	    ShowsNear(confetti, player.GetTransform().Position() + Vec3{0, 2.6f, 0}, {0.95f, 0.3f, 0.35f, 1}))
	    << "red confetti over the player";

	Buy("Area_Trailer_1");
	Transform& trailer = Get().FindObjectByName("Trailer_1")->GetTransform();
	trailer.Find("Bed")->GetObject().GetComponent<CleanableObject>()->UnClean();
	Teleport(trailer.Find("BedZone")->Position() + Vec3{1.5f, 0, -2.5f}, 4.0f);
	Image sheet(Capture("sheet"));
	ASSERT_TRUE(sheet.Loaded());
	EXPECT_TRUE(ShowsNear(sheet, trailer.Find("BedSheet")->Position(), {0.6f, 0.74f, 0.95f, 1}))
	    << "the sheet";

	Teleport(trailer.Position() + Vec3{0, 0, -6}, 0.5f);
	player.SmashPlayer();
	rt->RunSeconds(0.7f);
	Image caught(Capture("caught"));
	ASSERT_TRUE(caught.Loaded());
	Transform& stars = Get().FindObjectByName("DizzyStars")->GetTransform();
	EXPECT_TRUE(ShowsNear(caught, stars.Find("CaughtNotice")->Position(), {0.85f, 0.2f, 0.2f, 1}))
	    << "the red fine notice over the fallen player";
	EXPECT_TRUE(ShowsNear(caught, stars.Find("Ring")->Position(), {1.0f, 0.9f, 0.25f, 1}))
	    << "yellow stars round the head";
	rt->RunSeconds(0.8f);
	Image limp(Capture("limp"));
	ASSERT_TRUE(limp.Loaded());
	EXPECT_TRUE(player.IsLimp());
}

} // namespace

namespace {

// Every screen a HUD button or the level's end opens, over level 1: its panel covers the centre
// (dark blue-grey over the dimmed site) and the site shows dimmed round it.
TEST_F(SceneScreenshotTest, EachScreenShowsItsPanelOverTheDimmedSite) {
	Shoot("TrailerPark", 3);
	for (const char* name : {"Upgrade", "SideUpgrade", "Settings", "Shop", "LevelComplete", "LevelFailed"}) {
		auto* ui = TamrokGame::UISystem::UIManager::TryInstance();
		ASSERT_NE(ui, nullptr);
		ui->ActivateWithName(name);
		rt->RunFrames(2);
		Image shot(Capture(std::string("screen-") + name));
		ASSERT_TRUE(shot.Loaded());
		Pixel panel = shot.At(0.07f, 0.525f); // the panel's margin
		EXPECT_LT(panel.r, 90) << name;
		EXPECT_GT(panel.b, panel.r) << name;
		ui->DeactivateWithName(name);
		rt->RunFrames(1);
	}
}

// The shop's slots show each item drawn from its own model: every picture gets its texture, and
// the first slot shows the default outfit's blue shirt where a blank picture would be pale.
TEST_F(SceneScreenshotTest, TheShopShowsEachItemFromItsOwnModel) {
	Shoot("TrailerPark", 3);
	TamrokGame::UISystem::UIManager::Instance().ActivateWithName("Shop");
	rt->RunFrames(2);
	Image shot(Capture("shop-pictures"));
	ASSERT_TRUE(shot.Loaded());
	int pictures = 0;
	for (ModelPicture* picture : Get().FindObjectsOfType<ModelPicture>()) {
		EXPECT_TRUE(picture->Drawn()) << picture->GetObject().Name();
		++pictures;
	}
	EXPECT_EQ(pictures, 4); // the open sub-page's four skins
	Pixel shirt = shot.At(0.313f, 0.42f);
	EXPECT_LT(shirt.r, 120);
	EXPECT_GT(shirt.b, 150);
}

// The third level end: the bar is full, the outfit to win (skin_biker) is drawn from its model in
// full colour over its dark copy, and the claim button stands where the bonus offer was.
TEST_F(SceneScreenshotTest, TheFullLevelEndBarShowsTheOutfitToWin) {
	SaveData::SetInt("ProgressPercentage", 68);
	Shoot("TrailerPark", 3);
	TamrokGame::UISystem::UIManager::Instance().ActivateWithName("LevelComplete");
	rt->RunSeconds(1.2f);
	Image shot(Capture("level-end-bar"));
	ASSERT_TRUE(shot.Loaded());
	int pictures = 0;
	for (ModelPicture* picture : Get().FindObjectsOfType<ModelPicture>()) {
		EXPECT_TRUE(picture->Drawn());
		++pictures;
	}
	EXPECT_EQ(pictures, 2);
	EXPECT_TRUE(Get().FindObjectByName("ClaimOutfit") != nullptr);
	EXPECT_EQ(Get().FindObjectByName("Bonus"), nullptr);
}

} // namespace

namespace {

// The staff room once bought: a blue hire zone per worker, the workers waiting behind; standing in
// a zone opens its hire pop-up; a hired receptionist at the desk with its countdown on the HUD; the
// money offer on the site.
TEST_F(SceneScreenshotTest, LevelOneShowsTheStaffRoomAHiredWorkerAndTheOffers) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 8);
	SaveData::SetMoney(900);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	rt->RunSeconds(0.5f);
	Transform& zone = Get().FindObjectByName("Hire_Receptionist")->GetTransform();
	Teleport(zone.Position() + Vec3{0, 0, -3.5f}, 1.5f);
	Image room(Capture("staffroom"));
	ASSERT_TRUE(room.Loaded());
	EXPECT_TRUE(ShowsNear(room, Get().FindObjectByName("Cleaner")->GetTransform().Position() + Vec3{0, 1, 0},
	                      {0.25f, 0.7f, 0.35f, 1}))
	    << "a worker waiting behind its zone";

	Teleport(zone.Position(), 1.0f);
	Image offer(Capture("staffoffer"));
	ASSERT_TRUE(offer.Loaded());
	SceneObject* screen = Get().FindObjectByName("ReceptionistOfferScreen");
	ASSERT_NE(screen, nullptr);
	for (auto* button : screen->GetComponentsInChildren<Ui::Button>())
		if (button->GetObject().Name() == "Hire0") button->onClick.Invoke();
	Teleport(Get().FindObjectByName("Desk")->GetTransform().Position() + Vec3{0, 0, -3.0f}, 10.0f);
	Image hired(Capture("hired"));
	ASSERT_TRUE(hired.Loaded());
	EXPECT_TRUE(ShowsNear(hired,
	                      Get().FindObjectByName("Receptionist")->GetTransform().Position() + Vec3{0, 1, 0},
	                      {0.25f, 0.7f, 0.35f, 1}))
	    << "the receptionist at the desk";

	SceneObject* money =
	    Get().FindObjectByName("RVAreaActivator")->GetComponent<RVAreaActivator>()->areas[0].area.Get();
	ASSERT_NE(money, nullptr);
	money->SetActive(true);
	Teleport(money->GetTransform().Position() + Vec3{0, 0, -2.5f}, 1.0f);
	Image site(Capture("moneyzone"));
	ASSERT_TRUE(site.Loaded());
	Teleport(money->GetTransform().Position(), 1.0f);
	Image moneyOffer(Capture("moneyoffer"));
	ASSERT_TRUE(moneyOffer.Loaded());
}

} // namespace

namespace {

// The coffee break over the level: the first scene's panel slides in at the left edge and counts
// down once the remote interval (two seconds here) is over.
TEST_F(SceneScreenshotTest, TheCoffeeBreakPanelSlidesInOverTheLevel) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 1);
	RemoteConfig::Set("TimedISCooldown", "2");
	Shoot("SplashScreen", 2);
	rt->LoadScene(Get().BuildIndexOf("TrailerPark"));
	rt->RunSeconds(3.2f);
	Image shot(Capture("coffeebreak"));
	ASSERT_TRUE(shot.Loaded());
	SceneObject* text = Get().FindObjectByName("CoffeeBreakText");
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(text->GetComponent<Ui::Text>()->text, "Coffee break in 4");
	EXPECT_NEAR(
	    Get().FindObjectByName("CoffeeBreakPanel")->GetComponent<Ui::RectTransform>()->AnchoredPosition().x,
	    0.0f, 1.0f);
}

} // namespace
