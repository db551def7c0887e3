/*
 * Builds the rating prompt as a canvas whose root carries RateUs, with a full-screen shade holding
 * the card beneath it. Only the shade is hidden and shown, so the root and its RateUs stay active
 * while nothing is on screen. RateUs holds a handle to the shade, and the two buttons call back
 * into RateUs or switch the shade off.
 */
#include "content/scenes/common/ReviewPrompt.h"

#include <string>

#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "game/framework/RateUs/RateUs.h"

namespace Content {

using namespace Engine;
using TamrokGame::RateUs::RateUs;

namespace {

constexpr Color Shade{0, 0, 0, 0.6f};
constexpr Color Card{0.98f, 0.96f, 0.9f, 1};
constexpr Color Ink{0.2f, 0.2f, 0.25f, 1};
constexpr Color RateGreen{0.3f, 0.75f, 0.4f, 1};
constexpr Color LaterGrey{0.6f, 0.6f, 0.62f, 1};
constexpr int PromptOrder = 40; // above the level-end screens

// The label also names the object, so "Rate" becomes "RateButton". The caller wires the click on
// the returned button.
Ui::Button& PromptButton(SceneBuildContext& ctx, Transform& card, const char* label, Vec2 at, Color color) {
	Ui::Image& back =
	    BuildImage(ctx, std::string(label) + "Button", card, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, {380, 140}},
	               color, std::string(SpriteAtlas::RoundedBox));
	BuildText(ctx, "Label", back.GetTransform(), FullRect(), label, 56, Color::White());
	return back.GetObject().AddComponent<Ui::Button>();
}

} // namespace

RateUs& BuildReviewPrompt(SceneBuildContext& ctx) {
	SceneObject& root = BuildCanvas(ctx, "RateUs", PromptOrder);
	auto& rateUs = root.AddComponent<RateUs>();
	rateUs.keepAcrossLoads = true;
	Ui::Image& shade = BuildImage(ctx, "RatePrePopup", root.GetTransform(), FullRect(), Shade);
	SceneObject& popup = shade.GetObject();
	Ui::Image& card =
	    BuildImage(ctx, "Card", popup.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 700}}, Card,
	               std::string(SpriteAtlas::RoundedBox));
	Transform& c = card.GetTransform();
	BuildText(ctx, "Title", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {820, 110}}, "Enjoying Wayside?", 72,
	          Ink);
	BuildText(ctx, "Ask", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {820, 180}},
	          "A rating on the store helps the motel grow.", 48, Ink);
	PromptButton(ctx, c, "Rate", {200, -200}, RateGreen)
	    .onClick.AddPersistent(HandleOf(rateUs), &RateUs::ActivateFlow);
	// Hides the shade and its card together. The root is left alone, so RateUs can open the same
	// popup again later.
	PromptButton(ctx, c, "Not now", {-200, -200}, LaterGrey)
	    .onClick.AddPersistent(popup.GetHandle(), &SceneObject::SetActive, false);
	popup.SetActive(false);
	rateUs.prePopup = popup.GetHandle();
	return rateUs;
}

} // namespace Content
