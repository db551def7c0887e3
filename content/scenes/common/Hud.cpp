/*
 * Builds the gameplay HUD, the mini-task panel and the task system that feeds it. BuildHud creates
 * the counters and their displays first, then the token popper that stores handles to them, and
 * last the parts that depend on something being present: the pointers and the stick.
 * BuildMiniTasks turns entries into tasks, builds the panel and adds the focus camera. Pointers
 * and task targets are looked up by name among objects already built, so the content they refer to
 * must be built before these functions run.
 */
#include "content/scenes/common/Hud.h"

#include "content/GameAssets.h"
#include "content/scenes/common/Guidance.h"
#include "content/scenes/common/Offers.h"
#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/input/Joystick.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/framework/CameraSystem/CameraObject.h"
#include "game/presentation/MoneyPopper/ExperienceDisplay.h"
#include "game/presentation/MoneyPopper/ExperiencePopUI.h"
#include "game/presentation/MoneyPopper/GemDisplay.h"
#include "game/presentation/MoneyPopper/GemPopUI.h"
#include "game/presentation/MoneyPopper/GoldenButtonDisplay.h"
#include "game/presentation/MoneyPopper/GoldenButtonPopUI.h"
#include "game/presentation/MoneyPopper/LevelText.h"
#include "game/presentation/MoneyPopper/MoneyDisplay.h"
#include "game/presentation/MoneyPopper/MoneyPopUI.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/presentation/UIPointerManager.h"
#include "game/presentation/Widgets/JoystickView.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "game/world/JoystickContoller/JoystickController.h"

namespace Content {

using namespace Engine;

namespace {
constexpr Color Panel{0.1f, 0.12f, 0.16f, 0.75f};

// Template for an icon that flies to a counter, with `T` as the component that is added to it. The
// sprite name is copied into a string because the prefab may run long after the view's source is
// gone. Raycasts are off so a token in flight doesn't block a button beneath it.
template <class T> Prefab Token(const char* name, std::string_view sprite, Color color) {
	return Prefab{name, [sprite = std::string(sprite), color](SceneObject& o) {
		              auto& rect = o.AddComponent<Ui::RectTransform>();
		              rect.SetSizeDelta({90, 90});
		              auto& image = o.AddComponent<Ui::Image>();
		              image.sprite = sprite;
		              image.color = color;
		              image.raycastTarget = false;
		              o.AddComponent<T>();
	              }};
}

// A pill at the top of the screen: an icon and a count.
struct Counter {
	// Both pointers are borrowed: the scene objects own the components, and callers turn them into
	// handles before storing them.
	Ui::Image* icon;
	Ui::Text* text;
};
Counter BuildCounter(SceneBuildContext& ctx, Transform& canvas, std::string name, float x,
                     std::string_view sprite, Color color) {
	// The pivot is on the left edge, so `x` is where the pill begins. With a width of 300, the
	// starts at 40, 370 and 700 leave gaps of 30; a wider pill needs new starts.
	RectSpec pill{{0, 1}, {0, 1}, {x, -90}, {300, 110}, {0, 0.5f}};
	Ui::Image& back =
	    BuildImage(ctx, name + "Pill", canvas, pill, Panel, std::string(SpriteAtlas::RoundedBox));
	back.raycastTarget = false;
	Ui::Image& icon = BuildImage(ctx, name + "Icon", back.GetTransform(),
	                             {{0, 0.5f}, {0, 0.5f}, {60, 0}, {90, 90}}, color, std::string(sprite));
	icon.type = Ui::ImageType::Simple;
	icon.raycastTarget = false;
	// Stretched over the pill but 130 narrower and shifted 60 to the right, which leaves 170 units
	// for the number and keeps it clear of the icon.
	Ui::Text& text = BuildText(ctx, name + "Text", back.GetTransform(), {{0, 0}, {1, 1}, {60, 0}, {-130, 0}},
	                           "0", 64, Color::White(), Ui::TextAlign::MiddleLeft);
	return {&icon, &text};
}

// The magnifier left of the task panel swings the camera to the task's target; the hand under it
// points at it while the player stands idle. Both start hidden.
struct Magnifier {
	SceneObject* lens;
	Ui::Button* button;
	SceneObject* hand;
};
Magnifier BuildMagnifier(SceneBuildContext& ctx, Transform& canvas) {
	// The panel is 760 wide and centred, so its left edge is at -380. This lens ends at -395, just
	// outside it.
	Ui::Image& lens = BuildImage(ctx, "Magnifier", canvas, {{0.5f, 1}, {0.5f, 1}, {-460, -420}, {130, 130}},
	                             {0.95f, 0.75f, 0.2f, 1}, std::string(SpriteAtlas::Circle));
	lens.type = Ui::ImageType::Simple;
	// The button is on the lens itself, which keeps its raycast; glass, grip and hand give theirs
	// up below so that a tap on the drawing still lands on the button.
	auto& focusButton = lens.GetObject().AddComponent<Ui::Button>();
	Ui::Image& glass =
	    BuildImage(ctx, "Glass", lens.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {-8, 8}, {70, 70}},
	               Color::White(), std::string(SpriteAtlas::Ring));
	glass.type = Ui::ImageType::Simple;
	Ui::Image& grip =
	    BuildImage(ctx, "Grip", lens.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {30, -30}, {26, 26}},
	               Color::White(), std::string(SpriteAtlas::Circle));
	grip.type = Ui::ImageType::Simple;
	Ui::Image& hand = BuildImage(ctx, "Hand", lens.GetTransform(), {{0.5f, 0}, {0.5f, 0}, {0, -70}, {80, 90}},
	                             Color::White(), std::string(SpriteAtlas::Arrow));
	hand.type = Ui::ImageType::Simple;
	for (Ui::Image* i : {&glass, &grip, &hand})
		i->raycastTarget = false;
	// The hand has a switch of its own but is a child of the lens, so it can be seen only while
	// both are on.
	hand.GetObject().SetActive(false);
	lens.GetObject().SetActive(false);
	return {&lens.GetObject(), &focusButton, &hand.GetObject()};
}
} // namespace

MiniTaskUI& BuildMiniTaskPanel(SceneBuildContext& ctx) {
	// One above the HUD's 10, so the panel draws over the HUD where they overlap.
	SceneObject& canvasObject = BuildCanvas(ctx, "MiniTaskCanvas", 11);
	Transform& canvas = canvasObject.GetTransform();
	// Used for the claim button as well, so that button covers the panel exactly; moving or
	// resizing this moves both.
	RectSpec panelRect{{0.5f, 1}, {0.5f, 1}, {0, -420}, {760, 200}, {0.5f, 0.5f}};
	Ui::Image& panel =
	    BuildImage(ctx, "MiniTaskPanel", canvas, panelRect, Panel, std::string(SpriteAtlas::RoundedBox));
	Transform& p = panel.GetTransform();
	// Groups the whole panel, so its text, bar and reward can be faded as one.
	auto& task = panel.GetObject().AddComponent<Ui::CanvasGroup>();
	Ui::Text& description =
	    BuildText(ctx, "Description", p, {{0, 1}, {1, 1}, {0, -50}, {-40, 70}}, "", 48, Color::White());
	SceneObject& bar = BuildRect(ctx, "Progress", p, {{0, 0}, {0, 0}, {30, 45}, {420, 34}, {0, 0.5f}});
	BuildImage(ctx, "Track", bar.GetTransform(), FullRect(), {0.25f, 0.27f, 0.32f, 1});
	Ui::Image& fill = BuildImage(ctx, "Fill", bar.GetTransform(), FullRect(), {0.35f, 0.85f, 0.35f, 1});
	auto& slider = bar.AddComponent<Ui::Slider>();
	slider.fillRect = HandleOf(*fill.GetComponent<Ui::RectTransform>());
	// A readout only: dragging it must not change the progress shown.
	slider.interactable = false;
	// Centred at 240, the middle of a bar that starts at 30 and is 420 wide, and built after the
	// bar so the numbers lie on top of the fill.
	Ui::Text& count =
	    BuildText(ctx, "Count", p, {{0, 0}, {0, 0}, {240, 45}, {420, 40}}, "", 34, Color::White());
	Ui::Image& coin = BuildImage(ctx, "RewardIcon", p, {{1, 0}, {1, 0}, {-220, 45}, {60, 60}},
	                             {0.35f, 0.85f, 0.35f, 1}, std::string(SpriteAtlas::Coin));
	coin.type = Ui::ImageType::Simple;
	Ui::Text& reward = BuildText(ctx, "Reward", p, {{1, 0}, {1, 0}, {-110, 45}, {150, 60}}, "", 44,
	                             Color::White(), Ui::TextAlign::MiddleLeft);

	// A sibling of the panel and not its child, so fading the task group leaves this button's
	// visibility alone. Being built later, it draws over the panel.
	Ui::Image& claimBack = BuildImage(ctx, "Claim", canvas, panelRect, {0.95f, 0.75f, 0.2f, 1},
	                                  std::string(SpriteAtlas::RoundedBox));
	auto& claimGroup = claimBack.GetObject().AddComponent<Ui::CanvasGroup>();
	claimGroup.alpha = 0.0f; // shown once a task is done
	auto& claimButton = claimBack.GetObject().AddComponent<Ui::Button>();
	BuildText(ctx, "ClaimText", claimBack.GetTransform(), FullRect(), "CLAIM", 64, Color::White());

	Magnifier magnifier = BuildMagnifier(ctx, canvas);

	// Lives on its own object beside panel and claim button, outside both groups it is given.
	auto& ui = ctx.CreateObject("MiniTaskUI", &canvas).AddComponent<MiniTaskUI>();
	ui.hand = magnifier.hand->GetHandle();
	ui.focusButton = HandleOf(*magnifier.button);
	// Only the lens is listed, since its glass, grip and hand follow it as children. The hand is
	// also passed separately above because it is switched separately.
	ui.searchObjects = {magnifier.lens->GetHandle()};
	ui.description = HandleOf(description);
	ui.count = HandleOf(count);
	ui.countSlider = HandleOf(slider);
	ui.reward = HandleOf(reward);
	ui.icon = HandleOf(coin);
	ui.taskGroup = HandleOf(task);
	ui.claimGroup = HandleOf(claimGroup);
	ui.claimButton = HandleOf(claimButton);
	return ui;
}

// `playerStick` may be null: the HUD is then built without ring, knob, stick view and idle events.
// A "UIPointerManager" object has to exist before this call for the guide pointers to appear.
void BuildHud(SceneBuildContext& ctx, Joystick* playerStick) {
	SceneObject& canvasObject = BuildCanvas(ctx, "Hud", 10);
	Transform& canvas = canvasObject.GetTransform();

	// The same steps serve all three counters: build the pill, then put a display component on its
	// own object and give it handles to the pill's icon and text.
	Counter money = BuildCounter(ctx, canvas, "Money", 40, SpriteAtlas::Coin, {0.35f, 0.85f, 0.35f, 1});
	auto& moneyDisplay = ctx.CreateObject("MoneyDisplay", &canvas).AddComponent<MoneyDisplay>();
	moneyDisplay.moneyIcon = HandleOf(*money.icon);
	moneyDisplay.textField = HandleOf(*money.text);

	Counter gems = BuildCounter(ctx, canvas, "Gem", 370, SpriteAtlas::Star, {0.35f, 0.9f, 0.95f, 1});
	auto& gemDisplay = ctx.CreateObject("GemDisplay", &canvas).AddComponent<GemDisplay>();
	gemDisplay.gemIcon = HandleOf(*gems.icon);
	gemDisplay.textField = HandleOf(*gems.text);

	Counter buttons =
	    BuildCounter(ctx, canvas, "GoldenButton", 700, SpriteAtlas::Circle, {1.0f, 0.85f, 0.2f, 1});
	auto& buttonDisplay =
	    ctx.CreateObject("GoldenButtonDisplay", &canvas).AddComponent<GoldenButtonDisplay>();
	buttonDisplay.icon = HandleOf(*buttons.icon);
	buttonDisplay.textField = HandleOf(*buttons.text);

	// The experience level: a badge with the level and a bar toward the next threshold.
	RectSpec badgeRect{{1, 1}, {1, 1}, {-60, -220}, {140, 140}, {1, 0.5f}};
	// The pivot is on the right edge, so the badge covers -200 to -60 from the screen's right
	// side. The experience bar ends at -210, which leaves a gap of 10; change the two together.
	Ui::Image& badge = BuildImage(ctx, "LevelBadge", canvas, badgeRect, {0.3f, 0.5f, 0.95f, 1},
	                              std::string(SpriteAtlas::Circle));
	badge.type = Ui::ImageType::Simple;
	Ui::Text& level = BuildText(ctx, "LevelText", badge.GetTransform(), FullRect(), "1", 70, Color::White());
	SceneObject& bar =
	    BuildRect(ctx, "ExperienceBar", canvas, {{1, 1}, {1, 1}, {-210, -220}, {360, 40}, {1, 0.5f}});
	BuildImage(ctx, "Track", bar.GetTransform(), FullRect(), Panel);
	Ui::Image& fill = BuildImage(ctx, "Fill", bar.GetTransform(), FullRect(), {0.4f, 0.7f, 1.0f, 1});
	auto& slider = bar.AddComponent<Ui::Slider>();
	slider.fillRect = HandleOf(*fill.GetComponent<Ui::RectTransform>());
	slider.interactable = false;
	auto& experience = ctx.CreateObject("ExperienceDisplay", &canvas).AddComponent<ExperienceDisplay>();
	experience.levelText = HandleOf(level);
	experience.slider = HandleOf(slider);
	// The field has the same name as on the money display, but here it takes the level badge.
	experience.moneyIcon = HandleOf(badge);
	experience.levelExpList = ExperienceThresholds();
	// Built after track and fill so that it draws on top of them.
	experience.experienceText =
	    HandleOf(BuildText(ctx, "ExperienceText", bar.GetTransform(), FullRect(), "", 30, Color::White()));
	// The player's level (raised by the site's level markers) under the money, apart from the
	// experience badge.
	Ui::Text& levelLabel =
	    BuildText(ctx, "LevelLabel", canvas, {{0, 1}, {0, 1}, {50, -175}, {300, 44}, {0, 0.5f}}, "", 34,
	              Color::White(), Ui::TextAlign::MiddleLeft);
	// The component sits on the label's own object and is handed that same label to write to.
	levelLabel.GetObject().AddComponent<LevelText>().textField = HandleOf(levelLabel);

	// Comes after the four displays because it stores a handle to each. Every token has the colour
	// of the counter or badge it belongs to, so a change of colour there has to be repeated here.
	// Gem and experience tokens share the star sprite, and only the colour tells them apart.
	auto& popper = ctx.CreateObject("MoneyPopper").AddComponent<MoneyPopper>();
	popper.moneyTemplate = Token<MoneyPopUI>("MoneyToken", SpriteAtlas::Coin, {0.35f, 0.85f, 0.35f, 1});
	popper.experienceTemplate =
	    Token<ExperiencePopUI>("ExperienceToken", SpriteAtlas::Star, {0.3f, 0.5f, 0.95f, 1});
	popper.gemTemplate = Token<GemPopUI>("GemToken", SpriteAtlas::Star, {0.35f, 0.9f, 0.95f, 1});
	popper.goldenButtonTemplate =
	    Token<GoldenButtonPopUI>("GoldenButtonToken", SpriteAtlas::Circle, {1.0f, 0.85f, 0.2f, 1});
	popper.moneyDisplay = HandleOf(moneyDisplay);
	popper.gemDisplay = HandleOf(gemDisplay);
	popper.goldenButtonDisplay = HandleOf(buttonDisplay);
	popper.experienceDisplay = HandleOf(experience);

	BuildMenuButtons(ctx, canvas);
	BuildRewardTimers(ctx, canvas);
	// With no such object the HUD simply has no pointers. An object of this name must carry the
	// UIPointerManager component, as the result is used without a check.
	if (SceneObject* pointers = FindBuilt(ctx, "UIPointerManager"))
		BuildGuidePointers(ctx, canvas, *pointers->GetComponent<UIPointerManager>());
	if (playerStick) {
		// A stick without a JoystickController still gets its ring, knob and view; only the idle
		// events are left out.
		if (auto* mover = playerStick->GetComponent<JoystickController>()) BuildIdleEvents(ctx, *mover);
		// Ring and knob are siblings anchored to the same bottom-left corner, so their positions
		// are measured from one origin. The knob is built second and so draws over the ring.
		Ui::Image& ring = BuildImage(ctx, "StickRing", canvas, {{0, 0}, {0, 0}, {0, 0}, {300, 300}},
		                             {1, 1, 1, 0.35f}, std::string(SpriteAtlas::Ring));
		Ui::Image& knob = BuildImage(ctx, "StickKnob", canvas, {{0, 0}, {0, 0}, {0, 0}, {140, 140}},
		                             {1, 1, 1, 0.7f}, std::string(SpriteAtlas::Circle));
		for (Ui::Image* i : {&ring, &knob}) {
			i->type = Ui::ImageType::Simple;
			// They are only drawings of the stick and must not catch the touches that drive it.
			i->raycastTarget = false;
		}
		auto& view = ctx.CreateObject("JoystickView", &canvas).AddComponent<JoystickView>();
		view.joystick = HandleOf(*playerStick);
		view.ring = HandleOf(*ring.GetComponent<Ui::RectTransform>());
		view.knob = HandleOf(*knob.GetComponent<Ui::RectTransform>());
	}
}

namespace {
// Resolves an entry's names into an asset and an object. If the target has not been built, the
// task is still made and its target handle stays empty.
MiniTask TaskFor(SceneBuildContext& ctx, const MiniTaskEntry& e) {
	MiniTask t;
	t.miniTaskSO = Assets<MiniTaskSO>::Find(e.task);
	if (SceneObject* target = FindBuilt(ctx, e.target)) t.target = target->GetHandle();
	t.focusOnStart = e.focus;
	return t;
}
} // namespace

MiniTaskSystem& BuildMiniTasks(SceneBuildContext& ctx, std::span<const MiniTaskEntry> mainList,
                               std::span<const MiniTaskEntry> repeatables) {
	auto& tasks = ctx.CreateObject("MiniTaskSystem").AddComponent<MiniTaskSystem>();
	// Both lists keep the order of their entries, so the order in the level's table is the order
	// the system receives.
	for (const MiniTaskEntry& e : mainList)
		tasks.miniTasks.push_back(TaskFor(ctx, e));
	for (const MiniTaskEntry& e : repeatables)
		tasks.repeatables.push_back(TaskFor(ctx, e));
	// Builds the panel with its own canvas, so a scene that calls this must not also call
	// BuildMiniTaskPanel, or it would have two.
	tasks.miniTaskUI = HandleOf(BuildMiniTaskPanel(ctx));
	// The camera the task focus swings to: above everything else while it is shown.
	// Hidden until a task focuses it; its camera is set here, so the camera manager lists it
	// although it has never woken.
	SceneObject& focus = ctx.CreateObject("MiniTaskCamera", {0, 12, -10});
	auto& cam = focus.AddComponent<VirtualCamera>();
	// The view direction set below is the exact reverse of this offset, (0, -10, 8) against (0,
	// 10, -8), which puts the followed target in the centre of the view. Change one and the other
	// must follow.
	cam.followOffset = {0, 10, -8};
	auto& focusObject = focus.AddComponent<TamrokGame::CameraSystem::CameraObject>();
	focusObject.name = "MiniTaskCamera";
	focusObject.camera = HandleOf(cam);
	focusObject.priority = 20;
	focus.GetTransform().SetRotation(Quat::LookRotation(Vec3{0, -10, 8}));
	// Switched off last, once the camera, its priority and its rotation are all set, so whoever
	// turns it on finds it complete.
	focus.SetActive(false);
	return tasks;
}

} // namespace Content
