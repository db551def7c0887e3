/*
 * Builds the "next outfit" card of the level-end screen, the shop badge beside it and the
 * controller that runs both. The pieces are created first, then handed to the
 * ProgressPanelController as handles, and finally the three buttons are bound to its methods. The
 * outfit picture is driven through one transparent image: its fill amount is the progress, and a
 * FillWindow on the same object turns that into the height of a masked window. Picture and
 * controller both read the main store data, so they refer to the same stock of locked outfits.
 */
#include "content/scenes/common/ProgressPanel.h"

#include <string>

#include "content/scenes/common/StoreLooks.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "game/framework/StoreSystem/LockedItemData.h"
#include "game/framework/StoreSystem/StoreData.h"
#include "game/presentation/Widgets/FillWindow.h"
#include "game/progression/ProgressPanelController.h"

namespace Content {

using namespace Engine;

namespace {
constexpr Color CardColor{0.13f, 0.15f, 0.2f, 0.97f};
constexpr Color Silhouette{0.16f, 0.17f, 0.22f, 1};
constexpr Color Gold{0.98f, 0.78f, 0.22f, 1};
constexpr Color Green{0.3f, 0.78f, 0.35f, 1};
constexpr Color Blue{0.3f, 0.55f, 0.95f, 1};
constexpr Color Grey{0.45f, 0.47f, 0.52f, 1};
constexpr float CardY = 880;        // above the level-end panel, canvas units from the centre
// With a width of 180, the badge's left side lies at 560 from the centre while it waits.
constexpr float BadgeHiddenX = 650; // the store badge waits off the right edge
constexpr float BadgeShownX = 250;
// Used for the frame, the inner picture and the window's full height; these must agree, or the
// coloured picture won't line up with the dark one.
constexpr float PictureSide = 280;

// The outfit to win, filling from the bottom: its picture in full colour rises in a masked
// window over a dark copy. The returned image carries the fill and draws nothing itself (with no
// outfit left to win the panel never shows).
Ui::Image& BuildOutfitPicture(SceneBuildContext& ctx, Transform& card) {
	const RectSpec at{{0, 0.5f}, {0, 0.5f}, {180, -10}, {PictureSide, PictureSide}};
	TamrokGame::StoreSystem::LockedItemData locked{TamrokGame::StoreSystem::StoreData::Main()};
	// Null when no skin is locked any more. The bare fill image is still returned then, so the
	// controller gets a valid handle.
	const auto* item = locked.CurrentLockedItem(TamrokGame::StoreSystem::StoreItemType::Skin);
	Ui::Image& fill = BuildImage(ctx, "Outfit", card, at, Color::Clear());
	fill.type = Ui::ImageType::Filled;
	fill.fillMethod = FillMethod::Vertical;
	fill.SetFillAmount(0);
	fill.raycastTarget = false;
	if (!item) return fill;
	// A switched-off object far below the scene holds the model, so it exists for the pictures
	// without showing up in the level.
	SceneObject& studio = ctx.CreateObject("OutfitStudio", {0, -60, 0});
	studio.SetActive(false);
	SceneObject& look = BuildSkinLook(ctx, item->itemKey, studio.GetTransform());
	auto picture = [&](Transform& parent, const RectSpec& rect, Color tint) {
		SceneObject& o = BuildRect(ctx, "Picture", parent, rect);
		auto& raw = o.AddComponent<Ui::RawImage>();
		raw.color = tint;
		raw.raycastTarget = false;
		// Both pictures use the same model; the tint alone makes one of them a silhouette.
		o.AddComponent<ModelPicture>().model = look.GetHandle();
	};
	// Made before the window, so that the coloured picture is drawn over it.
	picture(fill.GetTransform(), FullRect(), Silhouette);
	// Stretches across the width, stands on the bottom edge and starts with no height, so nothing
	// of the coloured picture shows at first.
	SceneObject& window =
	    BuildRect(ctx, "Window", fill.GetTransform(), {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 0}});
	window.AddComponent<Ui::RectMask2D>();
	// Fixed to the window's bottom with its full height, so the window crops it instead of
	// squashing it. At half progress a window of 140 units shows the lower half of the 280.
	picture(window.GetTransform(), {{0, 0}, {1, 0}, {0, 0}, {0, PictureSide}, {0.5f, 0}}, Color::White());
	auto& grow = fill.GetObject().AddComponent<FillWindow>();
	grow.window = HandleOf(*window.GetComponent<Ui::RectTransform>());
	grow.fullHeight = PictureSide;
	return fill;
}

} // namespace

ProgressPanelController& BuildProgressPanel(SceneBuildContext& ctx, Transform& canvas, ButtonSuccess& success,
                                            ButtonFail& fail) {
	Ui::Image& card =
	    BuildImage(ctx, "ProgressPanel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, CardY}, {1000, 480}},
	               CardColor, std::string(SpriteAtlas::RoundedBox));
	Transform& c = card.GetTransform();
	BuildText(ctx, "Title", c, {{0.5f, 1}, {0.5f, 1}, {120, -60}, {700, 80}}, "NEXT OUTFIT", 56, Gold);
	Ui::Image& fill = BuildOutfitPicture(ctx, c);
	Ui::Text& percent = BuildText(ctx, "Percent", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {120, 40}, {500, 130}},
	                              "0%", 110, Color::White());

	// Carries no label of its own; the text laid over it is a separate object that the controller
	// can fill in.
	Ui::Button& bonus =
	    BuildButton(ctx, "Bonus", c, {{0.5f, 0}, {0.5f, 0}, {-20, 110}, {400, 110}}, Blue, "", 0);
	Ui::Text& offer = BuildText(ctx, "Offer", bonus.GetTransform(), FullRect(), "", 50, Color::White());
	offer.raycastTarget = false;
	// Takes the same rectangle as the bonus button and is created after it, so it would cover that
	// button if both were shown. They span -220 to 180, and "Later" begins at 200.
	Ui::Button& claim = BuildButton(ctx, "ClaimOutfit", c, {{0.5f, 0}, {0.5f, 0}, {-20, 110}, {400, 110}},
	                                Green, "CLAIM", 56);
	Ui::Button& later =
	    BuildButton(ctx, "Later", c, {{0.5f, 0}, {0.5f, 0}, {300, 110}, {200, 90}}, Grey, "Later", 40);
	later.GetTransform().SetLocalScale({0, 0, 0}); // grows in after two seconds

	Ui::Button& badge =
	    BuildButton(ctx, "StoreBadge", canvas,
	                {{0.5f, 0.5f}, {0.5f, 0.5f}, {BadgeHiddenX, CardY}, {180, 180}}, Blue, "", 0);
	// Can't be pressed as built, and no click call is bound to it below.
	badge.interactable = false;
	BuildImage(ctx, "Icon", badge.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 15}, {90, 90}},
	           Color::White(), std::string(SpriteAtlas::Coin))
	    .raycastTarget = false;
	BuildText(ctx, "Label", badge.GetTransform(), {{0, 0}, {1, 0}, {0, 28}, {0, 40}}, "Shop", 32,
	          Color::White())
	    .raycastTarget = false;
	// An invisible marker for the badge's shown position. It has the same parent, anchors and
	// height as the badge, so the way from 650 to 250 is purely sideways.
	SceneObject& jump =
	    BuildRect(ctx, "JumpTo", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {BadgeShownX, CardY}, {10, 10}});

	// Sits on the card's object and is added once the parts it points to exist.
	auto& panel = card.GetObject().AddComponent<ProgressPanelController>();
	panel.lockedItem.storeData = TamrokGame::StoreSystem::StoreData::Main();
	panel.progressImage = HandleOf(fill);
	panel.percentageText = HandleOf(percent);
	panel.offerPercentageText = HandleOf(offer);
	panel.rewardedButton = HandleOf(bonus);
	panel.noThanksButton = HandleOf(later);
	panel.claimButton = HandleOf(claim);
	panel.buttonSuccess = HandleOf(success);
	panel.buttonFail = HandleOf(fail);
	panel.score = 100; // the screen only shows on success
	panel.fillTime = 1;
	// The controller takes the badge's rectangle here, not its button, as the badge is something
	// to move.
	panel.storeButton = HandleOf(*badge.GetObject().GetComponent<Ui::RectTransform>());
	panel.itemJumpPos = HandleOf(jump.GetTransform());
	// The calls are bound to a handle of the panel, so the panel has to be added before this
	// point.
	bonus.onClick.AddPersistentCall(HandleOf(panel), &ProgressPanelController::RewardedButtonClicked);
	claim.onClick.AddPersistentCall(HandleOf(panel), &ProgressPanelController::ClaimButtonClicked);
	later.onClick.AddPersistentCall(HandleOf(panel), &ProgressPanelController::NoThanksButtonClicked);
	return panel;
}

} // namespace Content
