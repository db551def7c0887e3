/*
 * Builds the shop screen from StoreData in one pass. BuildStore creates the Store with its pages
 * and item slots first, then the widgets that show them, because the views are handed handles to
 * those slots and copy the audio manager from them. For each page it makes a tab and a view, and
 * the view cuts the page's items into sub-pages of four cards. Clicks go straight from the buttons
 * to the component they were wired to, so once building ends these functions have no further part
 * beyond the callbacks they leave behind. Models for the pictures gather under one inactive studio
 * object that the pages share.
 */
#include "content/scenes/common/Shop.h"

#include <algorithm>
#include <string>

#include "content/scenes/common/StoreLooks.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/StoreSystem/ItemDisplayer.h"
#include "game/framework/StoreSystem/SkinChanger.h"
#include "game/framework/StoreSystem/Store.h"
#include "game/framework/StoreSystem/StoreItemRenderer.h"
#include "game/framework/StoreSystem/StorePageButton.h"
#include "game/framework/StoreSystem/StorePageRenderer.h"
#include "game/progression/StoreCashButton.h"
#include "game/world/JoystickContoller/JoystickController.h"

namespace Content {

using namespace Engine;
using namespace TamrokGame::StoreSystem;

namespace {

constexpr Color CardColor{0.2f, 0.23f, 0.3f, 1};
constexpr Color PictureBack{0.8f, 0.85f, 0.93f, 1};
constexpr Color Shade{0.05f, 0.06f, 0.1f, 0.72f};
constexpr Color Green{0.3f, 0.78f, 0.35f, 1};
constexpr Color Gold{0.98f, 0.78f, 0.22f, 1};
constexpr Color Grey{0.45f, 0.47f, 0.52f, 1};
constexpr Color Blue{0.3f, 0.55f, 0.95f, 1};
constexpr Color Muted{0.8f, 0.82f, 0.88f, 1};
constexpr int SlotsPerSubPage = 4; // a 2 × 2 grid
// Cards 400 wide at x = ±210 leave a gap of 20 between the columns, and 450 high at y = ±240 a gap
// of 30 between the rows. The block is 820 by 930 and has to stay inside the 1000 by 1000 grid of
// BuildPageView, clear of the arrows at x = ±462.
constexpr Vec2 SlotSize{400, 450};
// Filled in reading order: upper left, upper right, lower left, lower right. It needs one entry
// per slot of a sub-page, since it is indexed with i % SlotsPerSubPage.
constexpr Vec2 SlotAt[SlotsPerSubPage] = {{-210, 240}, {210, 240}, {-210, -240}, {210, -240}};

Handle<SceneObject> ObjectOf(Component& c) {
	return c.GetObject().GetHandle();
}

// What shows while the item is locked: a shade over the slot with a padlock and how to win it.
SceneObject& BuildLockedCover(SceneBuildContext& ctx, Transform& card, Ui::Image*& lockIcon) {
	Ui::Image& cover =
	    BuildImage(ctx, "Locked", card, FullRect(), Shade, std::string(SpriteAtlas::RoundedBox));
	// Handed back through the reference parameter, because the slot's view keeps a handle to the
	// icon apart from the cover that is returned.
	lockIcon =
	    &BuildImage(ctx, "Lock", cover.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {130, 130}},
	                Color::White(), std::string(SpriteAtlas::Lock));
	BuildText(ctx, "How", cover.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {360, 110}},
	          "Finish sites\nto win it", 38, Gold);
	return cover.GetObject();
}

// The rewarded-video badge: "WATCH 0 / 2" over the picture's corner; each watched video counts.
SceneObject& BuildAdBadge(SceneBuildContext& ctx, Transform& card, StoreItemRenderer& view,
                          const std::string& key) {
	Ui::Button& badge =
	    BuildButton(ctx, "Ad", card, {{0.5f, 1}, {0.5f, 1}, {0, -300}, {300, 70}}, Blue, "", 0);
	BuildText(ctx, "Watch", badge.GetTransform(), {{0, 0}, {0.5f, 1}, {10, 0}, {-10, 0}}, "WATCH", 32,
	          Color::White())
	    .raycastTarget = false;
	Ui::Text& count = BuildText(ctx, "Count", badge.GetTransform(), {{0.5f, 0}, {1, 1}, {0, 0}, {-10, 0}}, "",
	                            36, Color::White());
	count.raycastTarget = false;
	view.adText = HandleOf(count);
	// The click comes long after this function has returned, so the handler copies the key and
	// holds the view by handle instead of keeping the references it was passed.
	badge.onClick.AddPersistentFn(ObjectOf(badge), [h = HandleOf(view), key] {
		TamrokMediation::ShowRewarded(
		    [h] {
			    // The video's result arrives later still, when the shop may already be gone, so
			    // both callbacks look the view up again and do nothing if the handle is empty.
			    if (auto* v = h.Get()) v->OnRewarded(true);
		    },
		    [h](const std::string&) {
			    if (auto* v = h.Get()) v->OnRewarded(false);
		    },
		    "RV_Store_" + key);
	});
	return badge.GetObject();
}

// The item's picture, drawn from its own model posed in the hidden studio; an item without a
// model (no pet) shows a cross.
void BuildPicture(SceneBuildContext& ctx, Transform& back, Transform& studio, const StoreItemData& item) {
	// Anything that is not a skin is looked up as a pet. BuildSkinLook returns a reference and so
	// gives a look each time, while BuildPetLook returns a pointer that can be null.
	SceneObject* look = item.itemType == StoreItemType::Skin ? &BuildSkinLook(ctx, item.itemKey, studio)
	                                                         : BuildPetLook(ctx, item.itemKey, studio);
	if (!look) {
		BuildImage(ctx, "None", back, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}}, Grey,
		           std::string(SpriteAtlas::Cross))
		    .raycastTarget = false;
		return;
	}
	SceneObject& shot = BuildRect(ctx, "Model", back, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {250, 250}});
	shot.AddComponent<Ui::RawImage>().raycastTarget = false;
	// The picture refers to the model by handle and the model stays in the studio, so the studio
	// has to live as long as the cards do.
	shot.AddComponent<ModelPicture>().model = look->GetHandle();
}

// One slot: the item's picture and name, and under them its price button, the equip button or
// the "WEARING" mark.
StoreItemRenderer& BuildSlotView(SceneBuildContext& ctx, Transform& subPage, Vec2 at, StoreItem& slot,
                                 const StoreItemData& item, Transform& studio) {
	Ui::Image& card =
	    BuildImage(ctx, "Slot_" + item.itemKey, subPage, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, SlotSize},
	               CardColor, std::string(SpriteAtlas::RoundedBox));
	Transform& c = card.GetTransform();
	auto& view = card.GetObject().AddComponent<StoreItemRenderer>();
	view.storeItem = HandleOf(slot);
	// Copied once, here. BuildStore therefore has to set the slot's audio manager before it builds
	// the page view.
	view.audioManager = slot.audioManager;
	Ui::Image& back = BuildImage(ctx, "Picture", c, {{0.5f, 1}, {0.5f, 1}, {0, -160}, {320, 260}},
	                             PictureBack, std::string(SpriteAtlas::RoundedBox));
	view.itemImages = {HandleOf(back)};
	BuildPicture(ctx, back.GetTransform(), studio, item);
	view.itemName =
	    HandleOf(BuildText(ctx, "Name", c, {{0.5f, 0}, {0.5f, 0}, {0, 140}, {380, 50}}, "", 34, Muted));

	// Buy, Equip and Wearing all take the same 300 by 90 rectangle, so they are alternatives and
	// the renderer must show one at a time. When one is moved or resized, the other two have to
	// follow.
	Ui::Button& buy = BuildButton(ctx, "Buy", c, {{0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 90}}, Green, "", 0);
	BuildImage(ctx, "Coin", buy.GetTransform(), {{0, 0.5f}, {0, 0.5f}, {50, 0}, {56, 56}}, Gold,
	           std::string(SpriteAtlas::Coin))
	    .raycastTarget = false;
	Ui::Text& price = BuildText(ctx, "Price", buy.GetTransform(), {{0, 0}, {1, 1}, {40, 0}, {-60, 0}}, "", 48,
	                            Color::White());
	price.raycastTarget = false;
	view.itemPrice = HandleOf(price);
	view.buyButton = HandleOf(buy);
	// A purchase dresses the player at once: equipping buys first.
	buy.onClick.AddPersistentCall(HandleOf(view), &StoreItemRenderer::Equip);

	Ui::Button& equip =
	    BuildButton(ctx, "Equip", c, {{0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 90}}, Blue, "EQUIP", 44);
	view.equipButton = HandleOf(equip);
	equip.onClick.AddPersistentCall(HandleOf(view), &StoreItemRenderer::Equip);

	// Unlike the two buttons, this mark has no field of its own in the view. It is switched
	// through the Equipped entry of stateToObjectList below.
	Ui::Image& worn = BuildImage(ctx, "Wearing", c, {{0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 90}}, Gold,
	                             std::string(SpriteAtlas::RoundedBox));
	BuildImage(ctx, "Check", worn.GetTransform(), {{0, 0.5f}, {0, 0.5f}, {45, 0}, {50, 50}}, Color::White(),
	           std::string(SpriteAtlas::Check));
	BuildText(ctx, "Label", worn.GetTransform(), {{0, 0}, {1, 1}, {40, 0}, {-50, 0}},
	          item.itemType == StoreItemType::Pet ? "WITH YOU" : "WEARING", 40, Color::White());

	// Null just until BuildLockedCover fills it in, which must happen before the handle is taken
	// from it.
	Ui::Image* lock = nullptr;
	SceneObject& cover = BuildLockedCover(ctx, c, lock);
	view.lockedImage = HandleOf(*lock);
	view.adGraphics = BuildAdBadge(ctx, c, view, item.itemKey).GetHandle();
	// States without an entry here have no extra objects of their own. A new overlay tied to a
	// state is added as another pair.
	view.stateToObjectList = {{StoreItemState::Locked, {cover.GetHandle()}},
	                          {StoreItemState::Equipped, {worn.GetObject().GetHandle()}}};
	return view;
}

// A tab: a grey button with a gold face shown while its page is open.
StorePageButton& BuildTab(SceneBuildContext& ctx, Transform& panel, const StorePageData& data, float x,
                          bool open) {
	Ui::Button& tab = BuildButton(ctx, "Tab_" + data.pageName, panel,
	                              {{0.5f, 1}, {0.5f, 1}, {x, -200}, {340, 110}}, Grey, "", 0);
	Ui::Image& face =
	    BuildImage(ctx, "Open", tab.GetTransform(), FullRect(), Gold, std::string(SpriteAtlas::RoundedBox));
	face.raycastTarget = false;
	// Must start out the same as the page's grid, which BuildPageView switches with its own `open`
	// argument. BuildStore passes p == 0 to both.
	face.GetObject().SetActive(open);
	Ui::Image& badge = BuildImage(ctx, "Badge", tab.GetTransform(), {{0, 0.5f}, {0, 0.5f}, {60, 0}, {64, 64}},
	                              Color::White(), std::string(SpriteAtlas::Circle));
	badge.raycastTarget = false;
	if (data.storeItemType == StoreItemType::Skin) {
		// The skins tab wears the colour of the skin the player wears.
		auto& changer = badge.GetObject().AddComponent<SkinChanger>();
		for (std::string_view key : SkinKeys())
			changer.skins.push_back({std::string(key), std::string(SpriteAtlas::Circle), SkinColor(key)});
		// An extra entry for the key "None", so the badge has the default skin's colour for that
		// key as well.
		changer.skins.push_back({"None", std::string(SpriteAtlas::Circle), SkinColor("skin_default")});
	}
	BuildText(ctx, "Name", tab.GetTransform(), {{0, 0}, {1, 1}, {50, 0}, {-60, 0}}, data.pageName, 52,
	          Color::White())
	    .raycastTarget = false;
	auto& button = tab.GetObject().AddComponent<StorePageButton>();
	button.activeObject = face.GetObject().GetHandle();
	tab.onClick.AddPersistentCall(HandleOf(button), &StorePageButton::OnClick);
	return button;
}

// A page's grid (its sub-pages, arrows and dots), shown while the page is open, and the view
// that pages through it.
void BuildPageView(SceneBuildContext& ctx, Transform& panel, StorePage& page, StorePageData& data,
                   StorePageButton& tab, const StoreRenderSettings& settings, bool open, Transform& studio) {
	// The renderer sits on this holder and the opening and closing is done on the grid inside it,
	// so closing a page does not deactivate the component that drives it.
	SceneObject& holder = BuildRect(ctx, "PageView_" + data.pageName, panel, FullRect());
	SceneObject& grid =
	    BuildRect(ctx, "Grid", holder.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1000, 1000}});
	grid.SetActive(open);
	page.parent = grid.GetHandle();
	auto& view = holder.AddComponent<StorePageRenderer>();
	// Kept as a plain pointer into the store data, so that data must outlive the view.
	view.settings = &settings;
	view.type = data.storeItemType;
	view.storePage = HandleOf(page);
	view.pageButton = HandleOf(tab);
	view.lockedSprite = std::string(SpriteAtlas::Lock);
	// The loop indexes both lists with the same i, so it stops at the shorter one. BuildStore
	// makes one slot per data item, which keeps the two equal and in the same order.
	const size_t count = std::min(page.storeItems.size(), data.storeItems.size());
	SceneObject* subPage = nullptr;
	for (size_t i = 0; i < count; ++i) {
		// A new sub-page starts at items 0, 4, 8 and so on. Six items give Page0 with items 0 to 3
		// and Page1 with items 4 and 5; an empty page gets no sub-page at all.
		if (i % SlotsPerSubPage == 0) {
			subPage =
			    &BuildRect(ctx, "Page" + std::to_string(view.pages.size()), grid.GetTransform(), FullRect());
			// True for the first sub-page alone, because its handle is pushed after this test.
			// Swapping the two lines would leave them all hidden.
			subPage->SetActive(view.pages.empty());
			view.pages.push_back(subPage->GetHandle());
		}
		StoreItemRenderer& slot = BuildSlotView(ctx, subPage->GetTransform(), SlotAt[i % SlotsPerSubPage],
		                                        *page.storeItems[i], data.storeItems[i], studio);
		view.storeItemRenderers.push_back(HandleOf(slot));
	}
	Ui::Button& left = BuildButton(ctx, "Left", grid.GetTransform(),
	                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {-462, 0}, {66, 160}}, Blue, "<", 56);
	Ui::Button& right = BuildButton(ctx, "Right", grid.GetTransform(),
	                                {{0.5f, 0.5f}, {0.5f, 0.5f}, {462, 0}, {66, 160}}, Blue, ">", 56);
	view.leftArrow = HandleOf(left);
	view.rightArrow = HandleOf(right);
	SceneObject& dots =
	    BuildRect(ctx, "Dots", grid.GetTransform(), {{0.5f, 0}, {0.5f, 0}, {0, -30}, {400, 40}});
	view.pageDotParent = HandleOf(dots.GetTransform());
	// Counted after the loop, when the list is complete, and copied into the dot builder, which
	// runs after this function has returned.
	const int pageCount = static_cast<int>(view.pages.size());
	view.pageDotTemplate = {
	    "PageDot", [pageCount](SceneObject& dot) {
		    // Dots line up by their creation order, centred under the grid.
		    Transform* row = dot.GetTransform().Parent();
		    // The new dot is already among the row's children, so the count less one is its index:
		    // the first dot sees 1 and takes 0.
		    const int index = row ? static_cast<int>(row->ChildCount()) - 1 : 0;
		    auto& rect = dot.AddComponent<Ui::RectTransform>();
		    rect.SetAnchors({0.5f, 0.5f});
		    rect.SetSizeDelta({32, 32});
		    // Dots stand 50 apart around the middle: two pages give -25 and 25, three give -50, 0
		    // and 50. The division has to be in floats, or an even count would sit off centre.
		    rect.SetAnchoredPosition({(static_cast<float>(index) - (pageCount - 1) / 2.0f) * 50, 0});
		    auto& image = dot.AddComponent<Ui::Image>();
		    image.sprite = std::string(SpriteAtlas::Circle);
	    }};
}

void BuildCashOffers(SceneBuildContext& ctx, Transform& panel) {
	struct Offer {
		int multiplier, gems;
		float x;
	};
	// Two times the cash for 10 gems on the left, five times for 20 on the right. The multiplier
	// is also part of the object's name, so two offers with the same one would share a name.
	for (const Offer& o : {Offer{2, 10, -220}, Offer{5, 20, 220}}) {
		Ui::Button& cash = BuildButton(ctx, "GemsForCash" + std::to_string(o.multiplier), panel,
		                               {{0.5f, 0}, {0.5f, 0}, {o.x, 110}, {420, 130}}, Green, "", 0);
		// Starts empty; StoreCashButton gets the handle, as the amount is not known here. The gem
		// cost is fixed, so its text is written once below.
		Ui::Text& amount = BuildText(ctx, "Cash", cash.GetTransform(), {{0, 0.45f}, {1, 1}, {0, 0}, {0, 0}},
		                             "", 56, Color::White());
		amount.raycastTarget = false;
		BuildText(ctx, "Cost", cash.GetTransform(), {{0, 0}, {1, 0.5f}, {0, 0}, {0, 0}},
		          "cash for " + std::to_string(o.gems) + " gems", 34, Color::White())
		    .raycastTarget = false;
		auto& offer = cash.GetObject().AddComponent<StoreCashButton>();
		offer.cashMultiplier = o.multiplier;
		offer.gemCost = o.gems;
		offer.cashText = HandleOf(amount);
		cash.onClick.AddPersistentCall(HandleOf(offer), &StoreCashButton::OnClick);
	}
}

} // namespace

void BuildStore(SceneBuildContext& ctx, Transform& panel, JoystickController* player) {
	StoreData* data = StoreData::Main();
	if (!data) return; // the data folder's error line already names the missing file
	SceneObject& root = ctx.CreateObject("Store");
	auto& store = root.AddComponent<Store>();
	store.storeData = data;
	std::vector<ItemDisplayer*> displayers;
	// With no player the list stays empty, the test further down fails for each page, and the shop
	// is built without anyone to dress.
	if (player) displayers = player->GetObject().GetComponents<ItemDisplayer>(); // skins, pets
	auto* audio = AudioManager::TryInstance();
	// The items' models for their pictures, never on stage.
	SceneObject& studio = ctx.CreateObject("StoreStudio", {0, -50, 0});
	studio.SetActive(false);
	const size_t pageCount = data->storePages.size();
	for (size_t p = 0; p < pageCount; ++p) {
		StorePageData& pageData = data->storePages[p];
		SceneObject& pageObject = ctx.CreateObject("StorePage_" + pageData.pageName, &root.GetTransform());
		auto& page = pageObject.AddComponent<StorePage>();
		page.pageName = pageData.pageName;
		page.storeItemType = pageData.storeItemType;
		// One slot per data item in the same order, so index i means the same item in
		// page.storeItems and pageData.storeItems. BuildPageView relies on that.
		for (size_t i = 0; i < pageData.storeItems.size(); ++i) {
			SceneObject& slotObject =
			    ctx.CreateObject("Item" + std::to_string(i), &pageObject.GetTransform());
			auto& slot = slotObject.AddComponent<StoreItem>();
			if (audio) slot.audioManager = HandleOf(*audio);
			page.storeItems.push_back(HandleOf(slot));
		}
		// An index into the displayers in the order they were added to the player's object: the
		// skin displayer must be first and the pet displayer second. Adding them the other way
		// round would send skin keys to the pets.
		const size_t shows = pageData.storeItemType == StoreItemType::Skin ? 0 : 1;
		if (shows < displayers.size())
			page.onEquippedKey.AddPersistent(HandleOf(*displayers[shows]), &ItemDisplayer::OnItemEquipped);
		store.storePages.push_back(HandleOf(page));
		// Tabs side by side, 360 apart, centred over the grid.
		const float tabX = (static_cast<float>(p) - static_cast<float>(pageCount - 1) / 2.0f) * 360.0f;
		// Two pages give tabs at -180 and 180, and with a width of 340 there are 20 between them.
		// The first page starts open.
		StorePageButton& tab = BuildTab(ctx, panel, pageData, tabX, p == 0);
		BuildPageView(ctx, panel, page, pageData, tab, data->renderSettings, p == 0, studio.GetTransform());
	}
	BuildCashOffers(ctx, panel);
}

} // namespace Content
