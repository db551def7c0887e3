/*
 * Builds a gameplay scene's menu, shop, level-end and offline screens, plus the HUD buttons that
 * open the menus. BuildScreen makes the shared frame, hidden on its own canvas; each builder then
 * fills the panel and adds its controllers to the screen's root or to the controls themselves.
 * Taps travel from a Ui::Button through a persistent event to a controller method, and controllers
 * reach their widgets through handles set here. Build order matters in places: the WifiMonitor
 * must exist before the offline screen, and a controller must be added before a helper fills its
 * lists.
 */
#include "content/scenes/common/Screens.h"

#include <algorithm>

#include "content/scenes/common/Offers.h"
#include "content/scenes/common/ProgressPanel.h"
#include "content/scenes/common/ReviewPrompt.h"
#include "content/scenes/common/Shop.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "game/framework/EventAction.h"
#include "game/framework/RateUs/RateUs.h"
#include "game/framework/UISystem/CanvasObject.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/Room.h"
#include "game/presentation/LevelEnd/CanvasFail.h"
#include "game/presentation/LevelEnd/CanvasSuccess.h"
#include "game/presentation/LevelEnd/LevelEndButtons.h"
#include "game/presentation/Menus/MenuButtons.h"
#include "game/presentation/Menus/SettingsButton.h"
#include "game/progression/CanvasUpgrade.h"
#include "game/progression/SliderToUpgrade.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeButtonTimer.h"
#include "game/progression/UpgradeGraphics.h"
#include "game/progression/UpgradePrice.h"
#include "game/progression/UpgradeSlider.h"
#include "game/progression/UpgradeWarnIcon.h"
#include "game/services/Connectivity/WifiMonitor.h"
#include "game/world/JoystickContoller/JoystickController.h"

namespace Content {

using namespace Engine;
using TamrokGame::UISystem::CanvasObject;
using TamrokGame::UISystem::UIManager;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {
constexpr Color Dim{0, 0, 0, 0.55f};
constexpr Color PanelColor{0.13f, 0.15f, 0.2f, 0.97f};
constexpr Color RowColor{0.2f, 0.23f, 0.3f, 1};
constexpr Color Green{0.3f, 0.78f, 0.35f, 1};
constexpr Color Gold{0.98f, 0.78f, 0.22f, 1};
constexpr Color Grey{0.45f, 0.47f, 0.52f, 1};
constexpr Color Blue{0.3f, 0.55f, 0.95f, 1};
// The canvas orders form one ladder: menus at 20, level-end screens at 30, the review prompt at 40
// in its own file, and the offline screen at 50. A new screen has to be fitted between these
// values, because BuildScreen also uses the order as the screen's priority.
constexpr int ScreenOrder = 20;
constexpr int LevelEndOrder = 30;
constexpr int OfflineOrder = 50; // above everything: nothing else may be tapped while it shows
constexpr float AdRestSeconds = 60.0f;
constexpr const char* PrivacyUrl = "https://wayside.example/privacy";

// The result is null when no upgrade asset has this id, so a caller that needs the upgrade must
// check before dereferencing it.
Upgrade* FindUpgrade(std::string_view id) {
	return Assets<Upgrade>::Find(id);
}

} // namespace

// The name serves three purposes: it names the root object with "Screen" added, it is the name the
// CanvasObject carries, and it is what the close button passes to UIManager. Callers add their
// content through the returned panel and their controllers through the returned root, both after
// the screen has already been switched off.
Screen BuildScreen(SceneBuildContext& ctx, std::string_view name, std::string title, Vec2 panelSize,
                   int order, bool closable) {
	SceneObject& root = BuildCanvas(ctx, std::string(name) + "Screen", order);
	auto& screen = root.AddComponent<CanvasObject>();
	screen.name = std::string(name);
	screen.priority = order;
	screen.canvas = HandleOf(*root.GetComponent<Ui::Canvas>()); // the screen starts hidden, before it wakes
	Transform& canvas = root.GetTransform();
	BuildImage(ctx, "Backdrop", canvas, FullRect(), Dim);
	Ui::Image& panel = BuildImage(ctx, "Panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, panelSize},
	                              PanelColor, std::string(SpriteAtlas::RoundedBox));
	BuildText(ctx, "Title", panel.GetTransform(), {{0, 1}, {1, 1}, {0, -80}, {-200, 110}}, std::move(title),
	          80, Gold);
	if (closable) {
		Ui::Button& close =
		    BuildButton(ctx, "Close", panel.GetTransform(), {{1, 1}, {1, 1}, {-80, -80}, {110, 110}},
		                {0.85f, 0.3f, 0.3f, 1}, "", 0);
		Ui::Image& cross =
		    BuildImage(ctx, "Cross", close.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}},
		               Color::White(), std::string(SpriteAtlas::Cross));
		cross.raycastTarget = false;
		// The lambda keeps its own string, because `name` is only a view and may point at text
		// that is gone by the time of the tap. UIManager is looked up at the tap as well, and
		// without one the tap does nothing.
		close.onClick.AddPersistentFn(root.GetHandle(), [n = std::string(name)] {
			if (auto* ui = UIManager::TryInstance()) ui->DeactivateWithName(n);
		});
	}
	root.SetActive(false);
	return {&panel.GetTransform(), &root};
}

namespace {

// The row of bars under an upgrade: one per level up to ten, lit up to the current level.
void BuildLevelBars(SceneBuildContext& ctx, Transform& row, UpgradeGraphics& graphics, int count) {
	constexpr float Width = 330, Gap = 6;
	// The bars and the gaps between them share a fixed 330 units. With ten bars each is (330 - 54)
	// / 10 = 27.6 wide, and with five each is (330 - 24) / 5 = 61.2. The row therefore runs from
	// 210 to 540 whatever the count, between the level text, which ends at 200, and the buttons. A
	// count of zero adds no bars.
	float bar = (Width - Gap * static_cast<float>(count - 1)) / static_cast<float>(count);
	for (int i = 0; i < count; ++i) {
		float x = 210 + static_cast<float>(i) * (bar + Gap);
		Ui::Image& image = BuildImage(ctx, "Bar" + std::to_string(i), row,
		                              {{0, 0.5f}, {0, 0.5f}, {x, -38}, {bar, 22}, {0, 0.5f}}, Grey);
		auto& levelBar = image.GetObject().AddComponent<LevelBar>();
		levelBar.barImage = {HandleOf(image)};
		levelBar.colors = {Grey, Green};
		graphics.levelBars.push_back(HandleOf(levelBar));
	}
}

// After a free level the ad twin rests for a minute, counting down under its label, so videos
// cannot be chained into a maxed upgrade.
void WireAdRest(SceneBuildContext& ctx, UpgradeButton& twin) {
	Ui::Text& label = BuildText(ctx, "Rest", twin.GetTransform(), {{0, 0}, {1, 0}, {0, -24}, {0, 40}}, "", 30,
	                            Color::White());
	label.raycastTarget = false;
	label.GetObject().SetActive(false);
	auto& timer = twin.GetObject().AddComponent<UpgradeButtonTimer>();
	timer.maxTime = AdRestSeconds;
	timer.timerText = HandleOf(label);
	// The timer stays disabled until the first free level, so the rest does not begin when the
	// screen is built.
	timer.SetEnabled(false);
	// This is the UpgradeButton's own OnClick event, not the Ui::Button's onClick that leads to
	// Click. The handles are resolved on each call, so a destroyed button or timer ends the
	// handler early. The forced-off flag is set before UpdateButtons so that the refresh already
	// takes it into account.
	twin.OnClick.AddPersistentFn(twin.GetObject().GetHandle(), [b = HandleOf(twin), t = HandleOf(timer),
	                                                            l = label.GetObject().GetHandle()] {
		if (!b.Get() || !t.Get()) return;
		b->SetForceDeactive(true);
		b->UpdateButtons();
		if (SceneObject* o = l.Get()) o->SetActive(true);
		t->StartTimer();
	});
	// Undoes the click handler: the label is hidden first, even if the button is gone, then the
	// flag is cleared and the button refreshed. Clearing the flag only lifts the rest;
	// UpdateButtons still decides how the button looks.
	timer.OnTimerEnd.AddPersistentFn(twin.GetObject().GetHandle(),
	                                 [b = HandleOf(twin), l = label.GetObject().GetHandle()] {
		                                 if (SceneObject* o = l.Get()) o->SetActive(false);
		                                 if (!b.Get()) return;
		                                 b->SetForceDeactive(false);
		                                 b->UpdateButtons();
	                                 });
}

} // namespace

// Puts everything a purchase needs on one object: the Ui::Button takes the tap and passes it to
// UpgradeButton::Click, and ButtonParser holds the texts. The upgrade is kept by pointer, so it
// must outlive the button. The price asset is looked up under the upgrade's own name, so the two
// must match. The ad version differs in its color, its "FREE" label and the rest period added at
// the end.
UpgradeButton& BuildBuyButton(SceneBuildContext& ctx, Transform& row, Upgrade& upgrade, const RectSpec& rect,
                              bool isAd) {
	Ui::Button& button =
	    BuildButton(ctx, isAd ? "AdButton" : "BuyButton", row, rect, isAd ? Blue : Green, "", 0);
	SceneObject& o = button.GetObject();
	auto& shadow = o.AddComponent<Ui::Shadow>();
	Ui::Text& label = BuildText(ctx, "Price", button.GetTransform(), FullRect(), isAd ? "FREE" : "$*price*",
	                            isAd ? 40 : 52, Color::White());
	// The label covers the whole button, so it must not catch the tap itself.
	label.raycastTarget = false;
	auto& parser = o.AddComponent<TamrokGame::ButtonParser>();
	parser.texts = {HandleOf(label)};
	auto& buy = o.AddComponent<UpgradeButton>();
	buy.upgrade = &upgrade;
	buy.price = Assets<UpgradePrice>::Find(upgrade.name);
	buy.isAd = isAd;
	buy.shadow = HandleOf(shadow);
	buy.coloredParts = {{HandleOf(*o.GetComponent<Ui::Image>()), isAd ? Blue : Green, Grey, Blue}};
	buy.shadowColors = {{0, 0, 0, 0.25f}, {0.1f, 0.35f, 0.12f, 0.8f}};
	button.onClick.AddPersistentCall(HandleOf(buy), &UpgradeButton::Click);
	if (isAd) WireAdRest(ctx, buy);
	return buy;
}

namespace {

// A row: name and level on the left, the level bars, the price button and an ad twin if asked.
UpgradeButton* BuildUpgradeRow(SceneBuildContext& ctx, Transform& list, std::string_view id, float y,
                               bool adTwin) {
	Upgrade* upgrade = FindUpgrade(id);
	// An unknown id builds nothing and returns null. The caller still moves down by one row, which
	// leaves an empty slot in the list.
	if (!upgrade) return nullptr;
	Ui::Image& row =
	    BuildImage(ctx, "Row_" + std::string(id), list, {{0.5f, 1}, {0.5f, 1}, {0, y}, {900, 150}}, RowColor,
	               std::string(SpriteAtlas::RoundedBox));
	Transform& r = row.GetTransform();
	Ui::Text& name = BuildText(ctx, "Name", r, {{0, 0.5f}, {0, 0.5f}, {30, 28}, {560, 70}, {0, 0.5f}},
	                           "*displayName*", 50, Color::White(), Ui::TextAlign::MiddleLeft);
	Ui::Text& level = BuildText(ctx, "Level", r, {{0, 0.5f}, {0, 0.5f}, {30, -38}, {170, 50}, {0, 0.5f}},
	                            "*level*", 36, {0.8f, 0.82f, 0.88f, 1}, Ui::TextAlign::MiddleLeft);
	// With a twin, the buy button moves left to make room. Centres at -230 and -65 are 165 apart,
	// which is half of 220 plus half of 110, so the two buttons meet without overlapping.
	float buyX = adTwin ? -230 : -130;
	UpgradeButton& buy =
	    BuildBuyButton(ctx, r, *upgrade, {{1, 0.5f}, {1, 0.5f}, {buyX, 0}, {220, 110}}, false);
	// The name and level texts hold placeholders such as "*level*", so they join the price in the
	// money button's parser. The ad twin has a parser of its own that holds only its label.
	buy.GetComponent<TamrokGame::ButtonParser>()->texts.push_back(HandleOf(name));
	buy.GetComponent<TamrokGame::ButtonParser>()->texts.push_back(HandleOf(level));
	auto& graphics = row.GetObject().AddComponent<UpgradeGraphics>();
	graphics.upgradeButton = HandleOf(buy);
	// Bars are capped at ten: an upgrade with 25 levels still gets ten, and one with 4 levels gets
	// 4 wider ones.
	BuildLevelBars(ctx, r, graphics, std::min(upgrade->maxLevel, 10));
	if (adTwin) BuildBuyButton(ctx, r, *upgrade, {{1, 0.5f}, {1, 0.5f}, {-65, 0}, {110, 110}}, true);
	return &buy;
}

// Raising the trailers' level opens the next furnishing in every trailer, hidden ones included,
// so a trailer bought later opens at the level already paid for.
void WireRoomLevel(UpgradeButton& button) {
	button.OnClick.AddPersistentFn(button.GetObject().GetHandle(), [] {
		for (Room* room : Runtime::Current().FindObjectsOfType<Room>(true))
			room->OpenNewRoomLevel();
	});
}

void BuildUpgradeScreen(SceneBuildContext& ctx, JoystickController* mover) {
	Screen s = BuildScreen(ctx, MenuScreens::Upgrade, "UPGRADES", {1000, 1600}, ScreenOrder);
	// The list leaves the top 160 units of the panel to the title, so 1440 of the 1600 remain.
	// Rows are 150 tall and 175 apart, starting at -100, so the seventh is centred at -1150 and
	// ends at 1225. An eighth would end at 1400 and still fit; a ninth would not.
	SceneObject& list = BuildRect(ctx, "Buttons", *s.panel, {{0, 0}, {1, 1}, {0, -80}, {0, -160}});
	struct Entry {
		const char* id;
		bool adTwin;
	};
	const Entry entries[] = {{"player_speed", true}, {"stack_capacity", true}, {"bag_capacity", false},
	                         {"income", false},      {"skill_speed", false},   {"room_level", false},
	                         {"staff_speed", false}};
	float y = -100;
	for (const Entry& e : entries) {
		UpgradeButton* b = BuildUpgradeRow(ctx, list.GetTransform(), e.id, y, e.adTwin);
		// BuildUpgradeRow returns only the money button. If this row were given an ad twin, the
		// twin would need the same wiring, or its free level would not open the furnishing.
		if (b && std::string_view(e.id) == "room_level") WireRoomLevel(*b);
		y -= 175;
	}
	// The panel rides on a screen-sized layer resting at height 0 (the screen's bottom edge), the
	// height the walking slide brings it back to; sliding the list itself would park it there.
	SceneObject& layer =
	    BuildRect(ctx, "Slide", s.root->GetTransform(), {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0}});
	// Only the panel moves under the layer. The backdrop stays on the canvas, so it does not slide
	// along with the panel.
	s.panel->SetParent(&layer.GetTransform(), false);
	auto& slide = s.root->AddComponent<CanvasUpgrade>();
	slide.buttonParents = HandleOf(layer.GetTransform());
	if (!mover) return;
	// Each EventButton carries one of CanvasUpgrade's event names, and the joystick's start and
	// stop events call its OnClick. Both sit on the same root, so they are told apart by handle,
	// not by component type. Without a mover the screen still works but gets no walking events.
	auto& moving = s.root->AddComponent<EventButton>();
	moving.eventName = std::string(CanvasUpgrade::OnMoveEvent);
	auto& stopped = s.root->AddComponent<EventButton>();
	stopped.eventName = std::string(CanvasUpgrade::OnStopEvent);
	mover->onMovementStarted.AddPersistentCall(HandleOf(moving), &EventButton::OnClick);
	mover->onMovementStopped.AddPersistentCall(HandleOf(stopped), &EventButton::OnClick);
}

// The skill panel: fifteen steps in a scroll view, the level in words and the golden-button buy.
void BuildSkillScreen(SceneBuildContext& ctx) {
	Screen s = BuildScreen(ctx, MenuScreens::SideUpgrade, "SKILLS", {1000, 1300}, ScreenOrder);
	Upgrade* skill = FindUpgrade("skill_level");
	SceneObject& view =
	    BuildRect(ctx, "ScrollView", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 560}});
	BuildImage(ctx, "ViewBack", view.GetTransform(), FullRect(), RowColor,
	           std::string(SpriteAtlas::RoundedBox));
	SceneObject& content =
	    BuildRect(ctx, "Content", view.GetTransform(), {{0, 1}, {1, 1}, {0, 0}, {0, 2174}, {0.5f, 1}});
	auto& scroll = view.AddComponent<Ui::ScrollRect>();
	scroll.content = HandleOf(*content.GetComponent<Ui::RectTransform>());
	SceneObject& bar = BuildRect(ctx, "Steps", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -340}, {800, 40}});
	BuildImage(ctx, "Track", bar.GetTransform(), FullRect(), Grey);
	Ui::Image& fill = BuildImage(ctx, "Fill", bar.GetTransform(), FullRect(), Gold);
	auto& slider = bar.AddComponent<Ui::Slider>();
	slider.fillRect = HandleOf(*fill.GetComponent<Ui::RectTransform>());
	slider.interactable = false;
	// What the step to skill level l gives: one level of stats[l].
	const char* statNames[] = {"Tips",        "Tips",  "Hands",       "Speed", "Tips",
	                           "Staff Speed", "Hands", "Tips",        "Speed", "Staff Speed",
	                           "Hands",       "Tips",  "Staff Speed", "Tips",  "Hands"};
	const char* stats[] = {"income",       "income",      "stack_capacity", "player_speed",
	                       "income",       "staff_speed", "stack_capacity", "income",
	                       "player_speed", "staff_speed", "stack_capacity", "income",
	                       "staff_speed",  "income",      "stack_capacity"};
	auto& panel = s.root->AddComponent<UpgradeSlider>();
	auto& mapping = s.root->AddComponent<SliderToUpgrade>();
	mapping.upgradeLevel = skill;
	// Three lists are filled side by side, with index l - 1 standing for level l in the slider and
	// scroll lists. Level 3, for example, sets the slider to 3 / 15 = 0.2 and the content height
	// to 2 * 145 = 290. An upgrade that is not found is pushed as null, which keeps the later
	// entries at their index.
	for (int l = 1; l <= 15; ++l) {
		panel.sliderValues.push_back(static_cast<float>(l) / 15.0f);
		panel.contentHeight.push_back((l - 1) * 145);
		mapping.upgrades.push_back(FindUpgrade(stats[l - 1]));
		// Level 1 gets no line, and level 15 must be skipped because statNames ends at index 14.
		// The thirteen lines left are 145 apart, from -60 for level 2 to -60 - 12 * 145 = -1800
		// for level 14, inside the 2174 of content. The names and stats arrays must keep the same
		// order, since the text reads one and the mapping the other.
		if (l < 2 || l > 14) continue;
		std::string line = "Skill " + std::to_string(l) + ": +1 " + statNames[l];
		BuildText(ctx, "Step" + std::to_string(l), content.GetTransform(),
		          {{0, 1}, {1, 1}, {0, -60 - static_cast<float>(l - 2) * 145}, {-60, 120}}, line, 48,
		          Color::White());
	}
	// A half-transparent black copy of the level text, 5 units right of and below the gold one,
	// acts as its shadow. UpgradeSlider gets handles to both, since the two must show the same
	// words.
	Ui::Text& back = BuildText(ctx, "LevelBG", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {5, 395}, {960, 160}},
	                           "", 150, {0, 0, 0, 0.5f});
	Ui::Text& face =
	    BuildText(ctx, "Level", *s.panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {960, 160}}, "", 150, Gold);
	back.wrap = face.wrap = false;
	Ui::Button& buy = BuildButton(ctx, "BuySkill", *s.panel, {{0.5f, 0}, {0.5f, 0}, {0, 110}, {600, 130}},
	                              Gold, "UPGRADE: 3 golden buttons", 40);
	buy.onClick.AddPersistentCall(HandleOf(panel), &UpgradeSlider::Upgrade);
	panel.level = skill;
	panel.slider = HandleOf(slider);
	panel.scrollRect = HandleOf(scroll);
	panel.upgradeButton = HandleOf(buy);
	panel.levelText = HandleOf(face);
	panel.levelBGText = HandleOf(back);
	panel.content = HandleOf(*content.GetComponent<Ui::RectTransform>());
}

// The key and the label are separate on purpose: the key goes to SettingsButton and into the
// object names, while the label is only shown, as with "Haptic" and "Vibration". The track is both
// the button and the colored background, and the knob ignores raycasts so that a tap on it still
// reaches the track.
void BuildSettingsToggle(SceneBuildContext& ctx, Transform& panel, std::string key, std::string label,
                         float y) {
	BuildText(ctx, key + "Label", panel, {{0, 0.5f}, {0, 0.5f}, {100, y}, {500, 100}, {0, 0.5f}},
	          std::move(label), 64, Color::White(), Ui::TextAlign::MiddleLeft);
	Ui::Image& track = BuildImage(ctx, key + "Toggle", panel, {{1, 0.5f}, {1, 0.5f}, {-220, y}, {220, 100}},
	                              Green, std::string(SpriteAtlas::RoundedBox));
	Ui::Image& knob =
	    BuildImage(ctx, "Knob", track.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {86, 86}},
	               Color::White(), std::string(SpriteAtlas::Circle));
	knob.raycastTarget = false;
	auto& toggle = track.GetObject().AddComponent<SettingsButton>();
	toggle.key = key;
	toggle.toggle = HandleOf(knob);
	toggle.toggleBg = HandleOf(track);
	toggle.activeColor = Green;
	toggle.deActiveColor = Grey;
	track.GetObject().AddComponent<Ui::Button>().onClick.AddPersistentCall(
	    HandleOf(toggle), &SettingsButton::ChangeButtonState);
}

void BuildSettingsScreen(SceneBuildContext& ctx) {
	Screen s = BuildScreen(ctx, MenuScreens::Settings, "SETTINGS", {1000, 1000}, ScreenOrder);
	BuildSettingsToggle(ctx, *s.panel, "Sound", "Sound", 220);
	BuildSettingsToggle(ctx, *s.panel, "Music", "Music", 70);
	BuildSettingsToggle(ctx, *s.panel, "Haptic", "Vibration", -80);
	Ui::Button& privacy = BuildButton(ctx, "Privacy", *s.panel, {{0.5f, 0}, {0.5f, 0}, {0, 120}, {600, 110}},
	                                  Blue, "Privacy Policy", 48);
	auto& policy = privacy.GetObject().AddComponent<PrivacyPolicy>();
	privacy.onClick.AddPersistentFn(privacy.GetObject().GetHandle(), [h = HandleOf(policy)] {
		if (auto* p = h.Get()) p->OpenUrl(PrivacyUrl);
	});
}

void BuildShopScreen(SceneBuildContext& ctx, JoystickController* player) {
	Screen s = BuildScreen(ctx, MenuScreens::Shop, "SHOP", {1000, 1560}, ScreenOrder);
	BuildStore(ctx, *s.panel, player);
}

// A multiplier strip of five areas the arrow slides over: x2 x3 x4 x3 x2.
void BuildMultiplierStrip(SceneBuildContext& ctx, Transform& panel, CanvasSuccess& success) {
	const int multipliers[] = {2, 3, 4, 3, 2};
	constexpr float Width = 180;
	for (int i = 0; i < 5; ++i) {
		// The areas are centred at -360, -180, 0, 180 and 360, so their ranges run from -450 to
		// 450 and each starts where the last one ends. The images are 8 units narrower than that,
		// so the visible gaps do not become gaps in the ranges.
		float x = -360 + static_cast<float>(i) * Width;
		Ui::Image& image = BuildImage(ctx, "Area" + std::to_string(i), panel,
		                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 60}, {Width - 8, 110}}, Grey,
		                              std::string(SpriteAtlas::RoundedBox));
		BuildText(ctx, "Times", image.GetTransform(), FullRect(), "x" + std::to_string(multipliers[i]), 56,
		          Color::White())
		    .raycastTarget = false;
		CanvasSuccess::MultiplierArea area;
		area.disabledColor = Grey;
		area.activeColor = Gold;
		area.multiplier = multipliers[i];
		area.image = HandleOf(image);
		area.minX = x - Width / 2;
		area.maxX = x + Width / 2;
		success.multiplierAreas.push_back(area);
	}
	// The arrow starts at -450, the left end of the first range. It is anchored to the panel's
	// centre like the areas, so its x can be compared with minX and maxX directly.
	Ui::Image& arrow = BuildImage(ctx, "Arrow", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-450, -40}, {80, 90}},
	                              Color::White(), std::string(SpriteAtlas::Arrow));
	arrow.raycastTarget = false;
	success.multiplierArrow = HandleOf(arrow.GetTransform());
}

void BuildLevelComplete(SceneBuildContext& ctx, const ScreenOptions& options) {
	// This screen has no close button: the level has to end through one of the buttons built here
	// or on the progress card.
	Screen s = BuildScreen(ctx, "LevelComplete", "SITE COMPLETE!", {1000, 1300}, LevelEndOrder, false);
	// Without an event name the list is left alone. The check is also needed because a string
	// cannot be made from a null pointer.
	if (options.completeOnEvent)
		s.root->GetComponent<CanvasObject>()->eventNamesToActivate = {options.completeOnEvent};
	Transform& p = *s.panel;
	auto& success = s.root->AddComponent<CanvasSuccess>();
	success.score = options.successScore;
	Ui::Text& score =
	    BuildText(ctx, "Score", p, {{0.5f, 1}, {0.5f, 1}, {0, -220}, {800, 100}}, "", 72, Color::White());
	Ui::Image& coin = BuildImage(ctx, "Coin", p, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-230, 290}, {120, 120}}, Green,
	                             std::string(SpriteAtlas::Coin));
	Ui::Text& money = BuildText(ctx, "Money", p, {{0.5f, 0.5f}, {0.5f, 0.5f}, {60, 290}, {400, 140}}, "", 110,
	                            Color::White(), Ui::TextAlign::MiddleLeft);
	BuildMultiplierStrip(ctx, p, success);
	Ui::Button& claim =
	    BuildButton(ctx, "Claim", p, {{0.5f, 0}, {0.5f, 0}, {0, 330}, {600, 150}}, Green, "CLAIM", 72);
	Ui::Button& no =
	    BuildButton(ctx, "NoThanks", p, {{0.5f, 0}, {0.5f, 0}, {0, 150}, {400, 100}}, Grey, "No, thanks", 48);
	no.GetTransform().SetLocalScale({0, 0, 0}); // grows in after a second
	claim.onClick.AddPersistentCall(HandleOf(success), &CanvasSuccess::ClaimButtonClicked);
	no.onClick.AddPersistentCall(HandleOf(success), &CanvasSuccess::NoThanksButtonClicked);
	success.moneyParent = HandleOf(coin.GetTransform());
	success.moneyText = HandleOf(money);
	success.scoreText = HandleOf(score);
	success.claimButton = HandleOf(claim);
	success.noThanksButton = HandleOf(no);
	// One success and one fail button component serve the whole screen. CanvasSuccess and the
	// progress card are given the same pair, so both routes end the level in the same way.
	auto& succeed = s.root->AddComponent<ButtonSuccess>();
	auto& fail = s.root->AddComponent<ButtonFail>();
	success.buttonSuccess = HandleOf(succeed);
	success.buttonFail = HandleOf(fail);
	BuildProgressPanel(ctx, s.root->GetTransform(), succeed, fail);
	// The prompt outlives the level it follows: the success button has already moved on.
	BuildReviewPrompt(ctx);
	// The static call names no particular prompt, because the one still alive may have been kept
	// from an earlier level instead of the one just built. That is also why the result of
	// BuildReviewPrompt is not used.
	succeed.OnReviewMoment.AddPersistentFn(s.root->GetHandle(),
	                                       [] { TamrokGame::RateUs::RateUs::StartRateFlow(); });
}

// Simpler than the success screen: there is no multiplier and no second choice, so the retry tap
// goes straight to ButtonFail and CanvasFail only needs the coin and the two texts.
void BuildLevelFailed(SceneBuildContext& ctx) {
	Screen s = BuildScreen(ctx, "LevelFailed", "TRY AGAIN", {1000, 1000}, LevelEndOrder, false);
	Transform& p = *s.panel;
	auto& fail = s.root->AddComponent<CanvasFail>();
	Ui::Text& score =
	    BuildText(ctx, "Score", p, {{0.5f, 1}, {0.5f, 1}, {0, -220}, {800, 100}}, "", 72, Color::White());
	Ui::Image& coin = BuildImage(ctx, "Coin", p, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-230, 60}, {120, 120}}, Green,
	                             std::string(SpriteAtlas::Coin));
	Ui::Text& money = BuildText(ctx, "Money", p, {{0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {400, 140}}, "", 110,
	                            Color::White(), Ui::TextAlign::MiddleLeft);
	Ui::Button& retry =
	    BuildButton(ctx, "Retry", p, {{0.5f, 0}, {0.5f, 0}, {0, 160}, {600, 150}}, Green, "RETRY", 72);
	auto& button = s.root->AddComponent<ButtonFail>();
	retry.onClick.AddPersistentCall(HandleOf(button), &ButtonFail::OnClick);
	fail.moneyParent = HandleOf(coin.GetTransform());
	fail.moneyText = HandleOf(money);
	fail.scoreText = HandleOf(score);
}

// T is the component that opens a screen, and it must have an OnClick method the button can call.
// The name is used as both object name and visible label, so renaming the object also changes the
// text. The icon and label ignore raycasts, leaving the tap to the button.
template <class T>
void BuildMenuButton(SceneBuildContext& ctx, Transform& canvas, std::string name, float y, Color color,
                     std::string_view icon) {
	Ui::Button& button =
	    BuildButton(ctx, name, canvas, {{1, 0}, {1, 0}, {-100, y}, {170, 170}}, color, "", 0);
	Ui::Image& image =
	    BuildImage(ctx, "Icon", button.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 18}, {80, 80}},
	               Color::White(), std::string(icon));
	image.raycastTarget = false;
	BuildText(ctx, "Label", button.GetTransform(), {{0, 0}, {1, 0}, {0, 30}, {0, 44}}, name, 32,
	          Color::White())
	    .raycastTarget = false;
	auto& opener = button.GetObject().AddComponent<T>();
	button.onClick.AddPersistentCall(HandleOf(opener), &T::OnClick);
}
} // namespace

// Heights are measured from the bottom edge and step down by 190. With buttons 170 tall this
// leaves gaps of 20, and the lowest one ends 845 above the edge.
void BuildMenuButtons(SceneBuildContext& ctx, Transform& hudCanvas) {
	// A column at the right edge, clear of the joystick's reach at the bottom and the task panel.
	BuildMenuButton<ButtonUpgrade>(ctx, hudCanvas, "Upgrades", 1500, Green, SpriteAtlas::Arrow);
	BuildMenuButton<ButtonSide>(ctx, hudCanvas, "Skills", 1310, Gold, SpriteAtlas::Star);
	BuildMenuButton<ButtonShop>(ctx, hudCanvas, "Shop", 1120, Blue, SpriteAtlas::Coin);
	BuildMenuButton<ButtonSettings>(ctx, hudCanvas, "Settings", 930, Grey, SpriteAtlas::Plus);
}

void BuildScreens(SceneBuildContext& ctx, const ScreenOptions& options) {
	BuildUpgradeScreen(ctx, options.mover);
	BuildSkillScreen(ctx);
	BuildSettingsScreen(ctx);
	BuildShopScreen(ctx, options.mover);
	BuildLevelComplete(ctx, options);
	BuildLevelFailed(ctx);
	BuildOfflineScreen(ctx);
	BuildOfferScreens(ctx);
}

void BuildOfflineScreen(SceneBuildContext& ctx) {
	SceneObject* monitorObject = FindBuilt(ctx, "WifiMonitor");
	WifiMonitor* monitor = monitorObject ? monitorObject->GetComponent<WifiMonitor>() : nullptr;
	// A scene without a WifiMonitor gets no offline screen. The monitor is looked up among the
	// objects built so far, so building it later has the same result as not having one.
	if (!monitor) return;
	Screen s = BuildScreen(ctx, "Offline", "NO INTERNET", {950, 900}, OfflineOrder, false);
	Transform& p = *s.panel;
	BuildImage(ctx, "Signal", p, {{0.5f, 1}, {0.5f, 1}, {0, -300}, {220, 220}}, Grey,
	           std::string(SpriteAtlas::Cross));
	BuildText(ctx, "Message", p, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {820, 200}},
	          "The lot needs a connection.\nCheck it, then start again.", 50, Color::White());
	Ui::Button& restart =
	    BuildButton(ctx, "Restart", p, {{0.5f, 0}, {0.5f, 0}, {0, 160}, {600, 150}}, Green, "RESTART", 72);
	restart.onClick.AddPersistentCall(HandleOf(*monitor), &WifiMonitor::OnRestartClicked);
	// The monitor gets the hidden root itself, so it can show the screen without looking it up by
	// name.
	monitor->wifiPanel = s.root->GetHandle();
}

} // namespace Content
