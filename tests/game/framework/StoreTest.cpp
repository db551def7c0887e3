// The store's model and its slot views: states through buying, equipping and a relaunch, the
// rewarded-video unlock, the first locked item by type, and equipping across pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/StoreSystem/ItemDisplayer.h"
#include "game/framework/StoreSystem/LockedItemData.h"
#include "game/framework/StoreSystem/SkinChanger.h"
#include "game/framework/StoreSystem/Store.h"
#include "game/framework/StoreSystem/StoreItemRenderer.h"
#include "game/framework/StoreSystem/StorePageRenderer.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace TamrokGame::StoreSystem;
using State = StoreItemState;

// Builds an item as its authored record would give it; nothing saved is read until Load() is
// called. With neededAds left at 0 no videos are owed, and the type falls back to Skin, so a test
// spells out only what it is about.
StoreItemData Item(std::string key, int price, State state, int neededAds = 0,
                   StoreItemType type = StoreItemType::Skin) {
	StoreItemData item;
	item.itemKey = std::move(key);
	item.itemPrice = price;
	item.itemState = state;
	item.neededAds = neededAds;
	item.itemType = type;
	return item;
}

// What the player can do to a slot. The two video taps stand for the end of a rewarded video: they
// reach the view as OnRewarded(true) and OnRewarded(false), and no ad is played.
enum class Tap { Buy, Equip, GoodVideo, FailedVideo };

// One row of the table below. `after` is checked twice, first on the live item and then on a
// second record that has only the saved data to go by.
struct StateCase {
	const char* name;
	State authored;
	// Compared with SaveData::WatchedAdsFor("item"); videos are still owed while this number is
	// the larger one.
	int neededAds;
	float money;
	std::vector<Tap> taps;
	State after;
	float moneyAfter;
	const char* equippedKey; // "EquippedItems_Skin" after the taps
};

// One slot (price 500) with its view, tapped as the case says; then a relaunch reads the item
// back from its authored record.
TEST(StoreItemStateTest, BuyEquipAndRelaunchAsATable) {
	// The price is 500 throughout, so 600 leaves 100, exactly 500 leaves 0, and 499 is one short
	// and must leave both money and state alone. In the last row the single video already
	// completes the purchase, so the equip that follows charges nothing and all 500 remain.
	const StateCase cases[] = {
	    {"buy with enough money", State::Unlocked, 0, 600, {Tap::Buy}, State::Bought, 100, "None"},
	    {"buy with too little", State::Unlocked, 0, 400, {Tap::Buy}, State::Unlocked, 400, "None"},
	    {"a locked item cannot be bought", State::Locked, 0, 1000, {Tap::Buy}, State::Locked, 1000, "None"},
	    {"a locked item cannot be equipped",
	     State::Locked,
	     0,
	     1000,
	     {Tap::Equip},
	     State::Locked,
	     1000,
	     "None"},
	    {"equip buys first", State::Unlocked, 0, 500, {Tap::Equip}, State::Equipped, 0, "item"},
	    {"equip with too little changes nothing",
	     State::Unlocked,
	     0,
	     499,
	     {Tap::Equip},
	     State::Unlocked,
	     499,
	     "None"},
	    {"a bought item equips for free", State::Bought, 0, 0, {Tap::Equip}, State::Equipped, 0, "item"},
	    {"videos still owed: no sale",
	     State::Unlocked,
	     2,
	     1000,
	     {Tap::GoodVideo, Tap::Buy},
	     State::Unlocked,
	     1000,
	     "None"},
	    {"the last video buys it free",
	     State::Unlocked,
	     2,
	     0,
	     {Tap::GoodVideo, Tap::GoodVideo},
	     State::Bought,
	     0,
	     "None"},
	    {"a failed video counts nothing",
	     State::Unlocked,
	     1,
	     0,
	     {Tap::FailedVideo},
	     State::Unlocked,
	     0,
	     "None"},
	    {"videos watched, then bought for money",
	     State::Unlocked,
	     1,
	     500,
	     {Tap::GoodVideo, Tap::Equip},
	     State::Equipped,
	     500,
	     "item"},
	};
	// A new runtime for each row keeps money, watched videos and equipped keys from leaking into
	// the next one. The row after "equip buys first", for example, expects "None" again although
	// "item" was just equipped.
	for (const StateCase& c : cases) {
		TestRuntime rt;
		// The test reads its results from this same object after the taps, so the slot has to
		// write its state changes through to the record it was loaded with.
		StoreItemData item = Item("item", 500, c.authored, c.neededAds);
		SaveData::SetMoney(c.money);
		StoreItemRenderer* view = nullptr;
		Ui::Button *buy = nullptr, *equip = nullptr;
		SceneObject* ad = nullptr;
		rt.Build([&](SceneBuildContext& ctx) {
			auto& slot = ctx.CreateObject("Slot").AddComponent<StoreItem>();
			// The slot is given its item before the view is pointed at the slot, so the view has
			// an item to draw from the start.
			slot.Load(item);
			SceneObject& v = ctx.CreateObject("View");
			view = &v.AddComponent<StoreItemRenderer>();
			view->storeItem = HandleOf(slot);
			buy = &ctx.CreateObject("Buy", &v.GetTransform()).AddComponent<Ui::Button>();
			equip = &ctx.CreateObject("Equip", &v.GetTransform()).AddComponent<Ui::Button>();
			ad = &ctx.CreateObject("Ad", &v.GetTransform());
			view->buyButton = HandleOf(*buy);
			view->equipButton = HandleOf(*equip);
			view->adGraphics = ad->GetHandle();
		});
		// The taps wait for one frame, so the view has been through its startup before any of its
		// methods is called.
		rt.RunFrames(1);
		for (Tap tap : c.taps) {
			switch (tap) {
			case Tap::Buy:
				view->Buy();
				break;
			case Tap::Equip:
				view->Equip();
				break;
			case Tap::GoodVideo:
				view->OnRewarded(true);
				break;
			case Tap::FailedVideo:
				view->OnRewarded(false);
				break;
			}
		}
		// These three checks go together: a refused purchase must leave state, money and equipped
		// key as they were, and a successful one must move them in step.
		EXPECT_EQ(item.itemState, c.after) << c.name;
		EXPECT_EQ(SaveData::Money(), c.moneyAfter) << c.name;
		EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), c.equippedKey) << c.name;
		// The view shows the buy button until bought, the equip button while bought, neither when worn.
		const bool buyable = c.after == State::Locked || c.after == State::Unlocked;
		EXPECT_EQ(buy->GetObject().ActiveSelf(), buyable) << c.name;
		EXPECT_EQ(equip->GetObject().ActiveSelf(), c.after == State::Bought) << c.name;
		// The ad badge needs both an unlocked item and a video still owed. With 2 needed and 1
		// watched it shows, since 2 > 1; with none needed 0 > 0 is false and it stays hidden; a
		// locked item never shows it.
		EXPECT_EQ(ad->ActiveSelf(),
		          c.after == State::Unlocked && c.neededAds > SaveData::WatchedAdsFor("item"))
		    << c.name;
		// Built again from the authored state and not copied from `item`, so whatever Load()
		// changes can come only from the save. "Bought" after a relaunch of an item authored as
		// Unlocked proves that the purchase was written.
		StoreItemData relaunched = Item("item", 500, c.authored, c.neededAds);
		relaunched.Load();
		EXPECT_EQ(relaunched.itemState, c.after) << c.name << " after a relaunch";
	}
}

// Only the text is wired here: the buttons and the ad graphics stay unset, and the view has to
// manage without them.
TEST(StoreItemStateTest, TheVideoBadgeCountsTowardTheNeededVideos) {
	TestRuntime rt;
	StoreItemData item = Item("trucker", 800, State::Unlocked, 3);
	StoreItemRenderer* view = nullptr;
	Ui::Text* count = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& slot = ctx.CreateObject("Slot").AddComponent<StoreItem>();
		slot.Load(item);
		view = &ctx.CreateObject("View").AddComponent<StoreItemRenderer>();
		view->storeItem = HandleOf(slot);
		count = &ctx.CreateObject("Count").AddComponent<Ui::Text>();
		view->adText = HandleOf(*count);
	});
	rt.RunFrames(1);
	EXPECT_EQ(count->GetText(), "0 / 3");
	view->OnRewarded(true);
	// No frame runs between the reward and this check, so OnRewarded must refresh the text itself
	// and not leave it to a later update.
	EXPECT_EQ(count->GetText(), "1 / 3");
}

// A malformed saved row keeps the authored state; a saved one wins over the authored one.
TEST(StoreItemStateTest, TheSavedStateWinsAndADamagedOneIsIgnored) {
	TestRuntime rt;
	StoreItemData item = Item("cowboy", 500, State::Unlocked);
	// Nothing is saved for "cowboy" yet, so this first Load() has to leave the authored state
	// standing.
	item.Load();
	EXPECT_EQ(item.itemState, State::Unlocked);
	// 7 is the malformed value here: Load() must refuse it and not cast it into a state that no
	// other code expects.
	SaveData::SetInt("ItemState_cowboy", 7);
	item.Load();
	EXPECT_EQ(item.itemState, State::Unlocked);
	// 2 is the saved number of Bought, the same number that the store's JSON uses for itemState.
	SaveData::SetInt("ItemState_cowboy", 2);
	item.Load();
	EXPECT_EQ(item.itemState, State::Bought);
}

// In this JSON itemState 0 is Locked and 2 is Bought, and itemType 1 is Pet while a missing
// itemType means Skin. "stray_pet" is placed ahead of "biker" on the skin page on purpose: a
// search that trusted the page's type and not the item's own would stop at it.
constexpr const char* StoreText = R"({
  "name": "store",
  "storePages": [
    {"pageName": "Skins", "storeItemType": 0, "storeItems": [
      {"itemKey": "default", "itemState": 2},
      {"itemKey": "stray_pet", "itemState": 0, "itemType": 1},
      {"itemKey": "biker", "itemPrice": 1500, "itemState": 0},
      {"itemKey": "ranger", "itemPrice": 2000, "itemState": 0}]},
    {"pageName": "Pets", "storeItemType": 1, "storeItems": [
      {"itemKey": "none", "itemState": 2, "itemType": 1},
      {"itemKey": "dog", "itemPrice": 600, "itemState": 0, "itemType": 1}]}
  ]
})";

// The progress panel's skin: the first locked skin in page order, the pet lying on the skin page
// skipped; each unlock moves on to the next, and with none left there is none.
TEST(LockedItemDataTest, TheFirstLockedItemByTypeAndItsUnlocks) {
	TestRuntime rt;
	// The store's asset types are registered before store.json is loaded, and StoreData::Main() is
	// asked for only after both.
	RegisterStoreAssets(AssetSystem::Current());
	AssetSystem::Current().LoadTexts({{"store.json", StoreText}});
	LockedItemData locked{StoreData::Main()};
	// Every later step searches this store, so the test stops here if it did not load.
	ASSERT_NE(locked.storeData, nullptr);
	const std::pair<StoreItemType, const char*> firsts[] = {{StoreItemType::Skin, "biker"},
	                                                        {StoreItemType::Pet, "dog"}};
	// The null check is an ASSERT because the next line reads through the pointer.
	for (auto [type, key] : firsts) {
		ASSERT_NE(locked.CurrentLockedItem(type), nullptr);
		EXPECT_EQ(locked.CurrentLockedItem(type)->itemKey, key);
	}
	// UnlockItem takes no key: it acts on whatever CurrentLockedItem returns for the type. Biker
	// is saved as 1, is no longer Locked, and the next search therefore lands on ranger.
	locked.UnlockItem(StoreItemType::Skin, State::Unlocked);
	EXPECT_EQ(SaveData::GetInt("ItemState_biker"), 1);
	EXPECT_EQ(locked.CurrentLockedItem(StoreItemType::Skin)->itemKey, "ranger");
	// Bought takes an item out of the search just as Unlocked does; only Locked items count.
	// Ranger was the last locked skin, so the next search returns null.
	locked.UnlockItem(StoreItemType::Skin, State::Bought);
	EXPECT_EQ(SaveData::GetInt("ItemState_ranger"), 2);
	EXPECT_EQ(locked.CurrentLockedItem(StoreItemType::Skin), nullptr);
	locked.UnlockItem(StoreItemType::Skin, State::Bought); // none left: nothing happens
	// The pet list has its own first item, so using up the skins must not have moved it.
	EXPECT_EQ(locked.CurrentLockedItem(StoreItemType::Pet)->itemKey, "dog");
}

// A store of one skin page with three bought skins: equipping one unequips the worn one, saves
// the key, tells the bus, dresses the displayer and recolours the skin picture.
TEST(StoreScreensTest, EquippingOneSkinUnequipsTheOtherAndTellsEveryone) {
	TestRuntime rt;
	RegisterStoreAssets(AssetSystem::Current());
	AssetSystem::Current().LoadTexts({{"store.json", R"({"name": "store", "storePages": [
	    {"pageName": "Skins", "storeItems": [{"itemKey": "a", "itemState": 2}, {"itemKey": "b", "itemState": 2},
	                                         {"itemKey": "c", "itemState": 2}]}]})"}});
	// The save says "a" is worn while the JSON only calls it Bought. This has to be written before
	// the scene starts, because it is at startup that the store raises the item to Equipped.
	SaveData::EquipItem(StoreItemType::Skin, "a");
	// The checks below read the states from this shared store data, not from the slots, so they
	// see what the slots wrote into it.
	StoreData& data = *StoreData::Main();
	std::vector<StoreItem*> slots;
	StorePage* page = nullptr;
	ItemDisplayer* wardrobe = nullptr;
	Ui::Image* picture = nullptr;
	std::vector<SceneObject*> looks;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& root = ctx.CreateObject("Store");
		auto& store = root.AddComponent<Store>();
		store.storeData = &data;
		page = &ctx.CreateObject("Page", &root.GetTransform()).AddComponent<StorePage>();
		store.storePages = {HandleOf(*page)};
		wardrobe = &ctx.CreateObject("Player").AddComponent<ItemDisplayer>();
		// Slots, looks and wardrobe entries are filled in the JSON's order, so index 0, 1 and 2
		// mean "a", "b" and "c" in `slots`, in `looks` and in the page's storeItems alike.
		for (const char* key : {"a", "b", "c"}) {
			auto& slot = ctx.CreateObject(key, &page->GetTransform()).AddComponent<StoreItem>();
			slots.push_back(&slot);
			page->storeItems.push_back(HandleOf(slot));
			looks.push_back(&ctx.CreateObject(std::string("Look_") + key));
			wardrobe->items.push_back({key, looks.back()->GetHandle()});
		}
		// The page's event is what dresses the wardrobe. The SkinChanger below gets no such
		// connection in this scene.
		page->onEquippedKey.AddPersistent(HandleOf(*wardrobe), &ItemDisplayer::OnItemEquipped);
		SceneObject& badge = ctx.CreateObject("Badge");
		picture = &badge.AddComponent<Ui::Image>();
		auto& changer = badge.AddComponent<SkinChanger>();
		// "b" is left out on purpose; the last part of the test equips it to see what a key
		// without an entry does.
		changer.skins = {{"a", "Circle", Color::Red()}, {"c", "Star", Color::Blue()}};
	});
	rt.RunFrames(1);
	EXPECT_EQ(data.storePages[0].storeItems[0].itemState, State::Equipped); // re-equipped on load
	EXPECT_EQ(picture->color, Color::Red());
	EXPECT_TRUE(looks[0]->ActiveSelf());

	std::vector<std::string> heard;
	// Listening starts after the startup frame, so the re-equipping of "a" is not recorded and the
	// list can be compared with exactly one key.
	TamrokGame::EventSystem::EventManager::StartListeningFn<StoreItemType, const std::string&>(
	    Store::OnItemEquippedEvent, {}, {},
	    [&](StoreItemType, const std::string& key) { heard.push_back(key); });
	slots[2]->Equip();
	EXPECT_EQ(data.storePages[0].storeItems[0].itemState, State::Bought);
	EXPECT_EQ(data.storePages[0].storeItems[2].itemState, State::Equipped);
	// The skin taken off falls back to Bought, saved as 2, and not to Unlocked, which would make
	// the player pay for it again.
	EXPECT_EQ(SaveData::GetInt("ItemState_a"), 2);
	EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), "c");
	EXPECT_EQ(heard, std::vector<std::string>{"c"});
	EXPECT_FALSE(looks[0]->ActiveSelf());
	EXPECT_TRUE(looks[2]->ActiveSelf());
	EXPECT_EQ(picture->sprite, "Star");
	slots[1]->Equip(); // "b" has no picture entry: the badge keeps the last one
	EXPECT_EQ(picture->sprite, "Star");
	// "c" is unequipped even though "b" has no picture: the states do not depend on the badge.
	EXPECT_EQ(data.storePages[0].storeItems[2].itemState, State::Bought);
}

// Three sub-pages: the right arrow hides on the third, the left one on coming back to the first;
// the dots follow in the settings' colours.
TEST(StoreScreensTest, ArrowsAndDotsFollowTheSubPages) {
	// One page is the edge case with nowhere to go: both arrows are hidden and no dots are made.
	// Three pages give a first, a middle and a last position.
	for (int count : {1, 3}) {
		TestRuntime rt;
		StoreRenderSettings settings;
		StorePageRenderer* view = nullptr;
		Ui::Button *left = nullptr, *right = nullptr;
		std::vector<SceneObject*> pages;
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& root = ctx.CreateObject("View");
			view = &root.AddComponent<StorePageRenderer>();
			view->settings = &settings;
			for (int i = 0; i < count; ++i) {
				pages.push_back(&ctx.CreateObject("Sub" + std::to_string(i), &root.GetTransform()));
				// Only the first sub-page starts active, which matches a view that begins at page
				// 0.
				pages.back()->SetActive(i == 0);
				view->pages.push_back(pages.back()->GetHandle());
			}
			left = &ctx.CreateObject("Left", &root.GetTransform()).AddComponent<Ui::Button>();
			right = &ctx.CreateObject("Right", &root.GetTransform()).AddComponent<Ui::Button>();
			view->leftArrow = HandleOf(*left);
			view->rightArrow = HandleOf(*right);
			view->pageDotParent = HandleOf(root.GetTransform());
			// The view makes its dots from this template, one for each sub-page when there are
			// several, and colours the Image added here.
			view->pageDotTemplate = {"Dot", [](SceneObject& dot) { dot.AddComponent<Ui::Image>(); }};
		});
		rt.RunFrames(1);
		if (count == 1) {
			EXPECT_FALSE(left->GetObject().ActiveSelf());
			EXPECT_FALSE(right->GetObject().ActiveSelf());
			EXPECT_TRUE(view->pageDotList.empty());
			continue;
		}
		// The dots are indexed up to 2 below, so a wrong count has to end the test here.
		ASSERT_EQ(view->pageDotList.size(), 3u);
		EXPECT_EQ(view->pageDotList[0]->color, settings.dotSelectedColor);
		// The test only handed the arrows over, so a click that turns the page shows that the view
		// subscribed to them itself. The first click goes from page 0 to 1, where the right arrow
		// still has a use; the second reaches 2 and hides it.
		right->onClick.Invoke();
		EXPECT_TRUE(right->GetObject().ActiveSelf());
		right->onClick.Invoke();
		EXPECT_FALSE(right->GetObject().ActiveSelf());
		EXPECT_TRUE(pages[2]->ActiveSelf());
		EXPECT_FALSE(pages[1]->ActiveSelf());
		EXPECT_EQ(view->pageDotList[2]->color, settings.dotSelectedColor);
		EXPECT_EQ(view->pageDotList[0]->color, settings.dotColor);
		view->NextPage(); // at the end: stays
		EXPECT_EQ(view->currentActivePage, 2);
		// Two clicks go from 2 through 1 back to 0, which hides the left arrow and must bring back
		// the right one hidden at the end.
		left->onClick.Invoke();
		left->onClick.Invoke();
		EXPECT_FALSE(left->GetObject().ActiveSelf());
		EXPECT_TRUE(right->GetObject().ActiveSelf());
		EXPECT_TRUE(pages[0]->ActiveSelf());
	}
}

} // namespace
