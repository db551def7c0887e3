/*
 * Builds the rewarded offers from the managers down to their buttons: zone events open and close a
 * screen, its claim or hire buttons call the offer component, and the corner cross reports the
 * exit to it. The screens share the helpers for claim buttons, event names and exits, so a new
 * offer should go through them too. BuildAdManagers has to run before BuildRewardTimers, which
 * looks up the timer manager by name and hands it the HUD column and the widget to fill it with.
 * The coffee-break panel stands apart on a canvas of its own.
 */
#include "content/scenes/common/Offers.h"

#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UISystem/CanvasObject.h"
#include "game/guests/Staff/StaffSO.h"
#include "game/progression/Ads/Offers.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/progression/Ads/RVTimerSO.h"
#include "game/progression/Ads/SmartInterstitial.h"
#include "game/world/SpeedSystem/SpeedUpManager.h"
#include "game/world/SpeedSystem/Speeder.h"

namespace Content {

using namespace Engine;
using TamrokGame::UISystem::CanvasObject;

namespace {
constexpr Color Green{0.3f, 0.78f, 0.35f, 1};
constexpr Color Gem{0.25f, 0.75f, 0.9f, 1};
constexpr Color Blue{0.3f, 0.55f, 0.95f, 1};
constexpr Color Dark{0.1f, 0.12f, 0.16f, 0.8f};
constexpr Color Soft{0.85f, 0.87f, 0.92f, 1};
// Shared by the offer pop-ups, so they rank alike among the canvases; the coffee-break canvas is
// built with 40 instead.
constexpr int OfferOrder = 22;

// A claim button: its label, and a small spinning ring shown in its place while a video is asked for.
ClaimButtonParts BuildClaimButton(SceneBuildContext& ctx, std::string name, Transform& parent,
                                  const RectSpec& rect, Color color, std::string label) {
	// The button's own label stays empty, because the visible text is a separate object that can
	// be switched off while the spinner takes its place.
	Ui::Button& button = BuildButton(ctx, name, parent, rect, color, "", 0);
	Ui::Text& text =
	    BuildText(ctx, "Content", button.GetTransform(), FullRect(), std::move(label), 52, Color::White());
	// Lets clicks pass through to the button; the same goes for the spinner, which lies over its
	// middle.
	text.raycastTarget = false;
	Ui::Image& spinner =
	    BuildImage(ctx, "Spinner", button.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70}},
	               Color::White(), std::string(SpriteAtlas::Ring));
	spinner.raycastTarget = false;
	spinner.GetObject().SetActive(false);
	// Filled by position: label object, spinner object, button. The first two come from the same
	// kind of call, so swapping them would not be caught by the compiler.
	return {text.GetObject().GetHandle(), spinner.GetObject().GetHandle(), HandleOf(button)};
}

// Needs a root that carries a CanvasObject, as the pointer is used unchecked. Both name lists are
// replaced, not extended, so a second call would drop the first pair of events.
void Listen(SceneObject& screenRoot, std::string open, std::string close) {
	auto* screen = screenRoot.GetComponent<CanvasObject>();
	screen->eventNamesToActivate = {std::move(open)};
	screen->eventNamesToDeactivate = {std::move(close)};
}

// A template because the offer classes each have their own OnExitButtonClicked. The call is added
// to whatever the cross already does, and a panel without a "Close" button is silently left as it
// is.
template <class T> void BindExit(Screen& s, T& offer) {
	// The corner cross also tells the offer, so it says why it went.
	if (Transform* close = s.panel->Find("Close"))
		if (auto* button = close->GetObject().GetComponent<Ui::Button>()) {
			button->onClick.AddPersistentCall(HandleOf(offer), &T::OnExitButtonClicked);
		}
}

void BuildMoneyOffer(SceneBuildContext& ctx) {
	Screen s = BuildScreen(ctx, "MoneyOffer", "FREE CASH", {860, 760}, OfferOrder);
	BuildText(ctx, "Pitch", *s.panel, {{0.5f, 1}, {0.5f, 1}, {0, -220}, {760, 90}}, "Watch a short video for",
	          44, Soft);
	// The text is just a starting value; the offer receives a handle to it below and so can show
	// another amount.
	Ui::Text& amount = BuildText(ctx, "Amount", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {700, 150}},
	                             "+100", 110, Green);
	auto& offer = s.root->AddComponent<RV_MoneyOffer>();
	offer.moneyText = HandleOf(amount);
	offer.parts =
	    BuildClaimButton(ctx, "Claim", *s.panel, {{0.5f, 0}, {0.5f, 0}, {0, 140}, {520, 140}}, Blue, "CLAIM");
	// The button is reached through the offer's parts, so these have to be stored first.
	offer.parts.claimButton.Get()->onClick.AddPersistentCall(HandleOf(offer),
	                                                         &RV_MoneyOffer::OnClaimButtonClicked);
	BindExit(s, offer);
	Listen(*s.root, "OnMoneyOfferOpen", "OnMoneyOfferClose");
}

void BuildSpeedOffer(SceneBuildContext& ctx) {
	Screen s = BuildScreen(ctx, "SpeedUp", "SPEED BOOST", {860, 760}, OfferOrder);
	BuildText(ctx, "Pitch", *s.panel, {{0.5f, 1}, {0.5f, 1}, {0, -220}, {760, 90}},
	          "Watch a short video to run", 44, Soft);
	// Fixed text that repeats the Speeder's values in BuildAdManagers (boostedSpeed 1.5,
	// boostDuration 60). Change them together, or the pop-up promises something else than the
	// player gets.
	BuildText(ctx, "Boost", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {700, 150}}, "x1.5 for 60 s", 96,
	          Green);
	auto& offer = s.root->AddComponent<RV_SpeedUp>();
	offer.parts =
	    BuildClaimButton(ctx, "Claim", *s.panel, {{0.5f, 0}, {0.5f, 0}, {0, 140}, {520, 140}}, Blue, "CLAIM");
	offer.parts.claimButton.Get()->onClick.AddPersistentCall(HandleOf(offer),
	                                                         &RV_SpeedUp::OnClaimButtonClicked);
	BindExit(s, offer);
	Listen(*s.root, "OnSpeedUpOpen", "OnSpeedUpClose");
}

// Describes how long a hired worker stays. Without a timer the line is empty. Seconds are cut down
// to whole minutes: 300 gives "5 min", 150 gives "2 min", and a time under 60 would read "0 min".
std::string Shift(const StaffSO& staff) {
	const RVTimerSO* timer = staff.timer.Get();
	if (!timer) return "";
	if (timer->isInfinite) return "Hire to work for good";
	return "Hire to work on its own for " + std::to_string(static_cast<int>(timer->time / 60.0f)) + " min";
}

// The worker's name is the key for the screen and for both of its events, so two workers with the
// same name would share them.
void BuildStaffOffer(SceneBuildContext& ctx, const StaffSO& staff) {
	Screen s = BuildScreen(ctx, StaffScreenName(staff.staffName), staff.staffName, {900, 900}, OfferOrder);
	BuildText(ctx, "Shift", *s.panel, {{0.5f, 1}, {0.5f, 1}, {0, -210}, {800, 80}}, Shift(staff), 44, Soft);
	auto& offer = s.root->AddComponent<RV_Staff>();
	offer.staffName = staff.staffName;
	struct Choice {
		ButtonCostType type;
		int cost;
		Color color;
		std::string label;
	};
	// One entry per way to pay. The type is also the number in the button's name and tells the
	// RV_StaffButton how to charge; the video costs nothing, hence the 0.
	const Choice choices[] = {
	    {ButtonCostType::Money, staff.moneyCost, Green, "$" + std::to_string(staff.moneyCost)},
	    {ButtonCostType::Gem, staff.gemCost, Gem, std::to_string(staff.gemCost) + " GEMS"},
	    {ButtonCostType::Rewarded, 0, Blue, "FREE (VIDEO)"}};
	// Moves down 170 per button, which puts them at 60, -110 and -280. With a height of 130 that
	// leaves gaps of 40, and the last one ends at -345, inside the panel's lower edge at -450.
	float y = 0;
	for (const Choice& c : choices) {
		ClaimButtonParts parts =
		    BuildClaimButton(ctx, "Hire" + std::to_string(static_cast<int>(c.type)), *s.panel,
		                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60 + y}, {600, 130}}, c.color, c.label);
		// Each hire button has a component of its own with type, cost and parts, and all three
		// point back to the one offer of the screen.
		auto& button = parts.claimButton.Get()->GetObject().AddComponent<RV_StaffButton>();
		button.rvStaff = HandleOf(offer);
		button.buttonCostType = c.type;
		button.buttonCost = c.cost;
		button.parts = parts;
		parts.claimButton.Get()->onClick.AddPersistentCall(HandleOf(button), &RV_StaffButton::OnClick);
		y -= 170;
	}
	BindExit(s, offer);
	Listen(*s.root, StaffOpenEvent(staff.staffName), StaffCloseEvent(staff.staffName));
}

// The function inside runs whenever a widget is made, which can be long after the scene was built.
// It therefore captures nothing and uses the free CreateObject instead of the build context.
Prefab TimerWidget() {
	return Prefab{"RVTimer", [](SceneObject& o) {
		              auto& rect = o.AddComponent<Ui::RectTransform>();
		              // Anchor and pivot are both at the top left, so a row's position is measured
		              // from the column's upper corner.
		              rect.SetAnchors({0, 1});
		              rect.SetPivot({0, 1});
		              rect.SetSizeDelta({300, 110});
		              auto& back = o.AddComponent<Ui::Image>();
		              back.sprite = std::string(SpriteAtlas::RoundedBox);
		              back.color = Dark;
		              back.raycastTarget = false;
		              auto child = [&o](const char* name, Vec2 at, Vec2 size) -> SceneObject& {
			              SceneObject& c = CreateObject(name, &o.GetTransform());
			              auto& r = c.AddComponent<Ui::RectTransform>();
			              // Children are placed from the widget's left edge at mid height. The
			              // ring covers 15 to 105 and the time 115 to 285 of the 300 units.
			              r.SetAnchors({0, 0.5f});
			              r.SetAnchoredPosition(at);
			              r.SetSizeDelta(size);
			              return c;
		              };
		              auto& timer = o.AddComponent<RVTimer>();
		              auto& ring = child("Fill", {60, 0}, {90, 90}).AddComponent<Ui::Image>();
		              ring.sprite = std::string(SpriteAtlas::Circle);
		              ring.type = Ui::ImageType::Filled;
		              ring.color = Green;
		              // Shares the ring's centre and is smaller (56 against 90), so the ring stays
		              // visible around it. No sprite is chosen here.
		              auto& icon = child("Icon", {60, 0}, {56, 56}).AddComponent<Ui::Image>();
		              icon.color = Color::White();
		              auto& text = child("Time", {200, 0}, {170, 90}).AddComponent<Ui::Text>();
		              text.fontSize = 52;
		              text.color = Color::White();
		              // With the background switched off as well, the whole widget lets clicks
		              // through to what lies beneath.
		              for (Ui::Graphic* g : std::initializer_list<Ui::Graphic*>{&ring, &icon, &text})
			              g->raycastTarget = false;
		              timer.fillImage = HandleOf(ring);
		              timer.icon = HandleOf(icon);
		              timer.timerText = HandleOf(text);
	              }};
}
} // namespace

std::string StaffScreenName(const std::string& staffName) {
	return staffName + "Offer";
}
std::string StaffOpenEvent(const std::string& staffName) {
	return "On" + staffName + "OfferOpen";
}
std::string StaffCloseEvent(const std::string& staffName) {
	return "On" + staffName + "OfferClose";
}

void BuildAdManagers(SceneBuildContext& ctx, Transform& parent) {
	ctx.CreateObject("RVTimerManager", &parent).AddComponent<RVTimerManager>();
	ctx.CreateObject("SpeedUpManager", &parent).AddComponent<SpeedUpManager>();
	// These values are also written out in the speed pop-up's text.
	auto& speeder = ctx.CreateObject("Speeder", &parent).AddComponent<Speeder>();
	speeder.startSpeed = 1.0f;
	speeder.boostedSpeed = 1.5f;
	speeder.boostDuration = 60.0f;
	ctx.CreateObject("BannerActivator", &parent).AddComponent<BannerActivator>();
}

void BuildRewardTimers(SceneBuildContext& ctx, Transform& hudCanvas) {
	// A scene without the timer manager gets no column at all; once the object is found, its
	// component is taken for granted.
	SceneObject* managerObject = FindBuilt(ctx, "RVTimerManager");
	if (!managerObject) return;
	// A column at the left edge under the task magnifier, shortest reward first.
	SceneObject& column =
	    BuildRect(ctx, "RVTimers", hudCanvas, {{0, 1}, {0, 1}, {40, -640}, {300, 600}, {0, 1}});
	auto& manager = *managerObject->GetComponent<RVTimerManager>();
	manager.timerParent = HandleOf(column.GetTransform());
	manager.rvTimerTemplate = TimerWidget();
	// The widget's height of 110 plus a gap of 15. Four rows end at 485 of the column's 600 units.
	manager.rowHeight = 125;
}

void BuildOfferScreens(SceneBuildContext& ctx) {
	BuildMoneyOffer(ctx);
	BuildSpeedOffer(ctx);
	// Workers come from the data assets, so adding one there gives it a pop-up without a change
	// here.
	for (const StaffSO* staff : Assets<StaffSO>::All())
		BuildStaffOffer(ctx, *staff);
}

// RestingX has to be negative, since its opposite is used as the panel's width. With the pivot on
// the left side, a value of -400 would make the pill reach from -400 to 0, its right end just
// touching the screen's edge.
void BuildCoffeeBreak(SceneBuildContext& ctx) {
	SceneObject& root = BuildCanvas(ctx, "CoffeeBreak", 40);
	auto& ads = root.AddComponent<SmartInterstitial>();
	ads.canvas = HandleOf(*root.GetComponent<Ui::Canvas>());
	// A pill at the left edge, its width the slide, so at rest it lies just off screen.
	Ui::Image& panel = BuildImage(ctx, "CoffeeBreakPanel", root.GetTransform(),
	                              {{0, 0.6f},
	                               {0, 0.6f},
	                               {SmartInterstitial::RestingX, 0},
	                               {-SmartInterstitial::RestingX, 130},
	                               {0, 0.5f}},
	                              Dark, std::string(SpriteAtlas::RoundedBox));
	panel.raycastTarget = false;
	Ui::Text& text = BuildText(ctx, "CoffeeBreakText", panel.GetTransform(), FullRect(), "Coffee break in 5",
	                           40, Color::White());
	text.raycastTarget = false;
	ads.coffeeBreakPanel = HandleOf(*panel.GetComponent<Ui::RectTransform>());
	ads.coffeeBreakText = HandleOf(text);
}

} // namespace Content
