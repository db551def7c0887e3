/*
 * Builds the aids that steer a player: hidden screen pointers, a pair of idle events and short
 * texts that rise in the world. Pointers come from one table and are appended to the manager that
 * is passed in. The idle events are pure wiring, from the mover's start and stop events through a
 * timer to two event buttons. The rising texts share one template function and one show function,
 * and both must be given the same component type, since the second looks up what the first added.
 */
#include "content/scenes/common/Guidance.h"

#include <string>

#include "content/scenes/common/Stage.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/util/Format.h"
#include "game/framework/EventAction.h"
#include "game/presentation/Effects/EffectPool.h"
#include "game/presentation/Effects/PopupText.h"
#include "game/presentation/Effects/SizeUpText.h"
#include "game/presentation/Gauges/Timer.h"
#include "game/presentation/Motion/LookAtCamera.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "game/world/JoystickContoller/JoystickController.h"

namespace Content {

using namespace Engine;

namespace {
constexpr float IdleSeconds = 3.0f;
constexpr Color PointerColour{1.0f, 0.82f, 0.2f, 1};

struct PointerEntry {
	std::string_view name;
	const char* label; // what the badge under the arrow says
};
// The name identifies the pointer to code, while the label is only what the player reads, so the
// two may differ: the laundry pointer says "Wash" and the lockpick one "Car". Table order is the
// order in the manager's list.
constexpr PointerEntry Pointers[] = {
    {UIPointerManager::DeskPointer, "Desk"},    {UIPointerManager::FoodPointer, "Food"},
    {UIPointerManager::LaundryPointer, "Wash"}, {UIPointerManager::ToiletPointer, "WC"},
    {UIPointerManager::LockpickPointer, "Car"},
};

UIPointer& BuildPointer(SceneBuildContext& ctx, Transform& canvas, const PointerEntry& entry) {
	SceneObject& o =
	    BuildRect(ctx, "Pointer_" + std::string(entry.name), canvas, {{0, 0}, {0, 0}, {0, 0}, {150, 150}});
	// The arrow turns toward the target; the badge inside stays upright.
	Ui::Image& arrow = BuildImage(ctx, "Arrow", o.GetTransform(), {{0.5f, 1}, {0.5f, 1}, {0, 10}, {90, 70}},
	                              PointerColour, std::string(SpriteAtlas::Arrow));
	arrow.type = Ui::ImageType::Simple;
	SceneObject& badge =
	    BuildRect(ctx, "Badge", o.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -15}, {120, 120}});
	Ui::Image& disc = BuildImage(ctx, "Disc", badge.GetTransform(), FullRect(), PointerColour,
	                             std::string(SpriteAtlas::Circle));
	disc.type = Ui::ImageType::Simple;
	BuildText(ctx, "Label", badge.GetTransform(), FullRect(), entry.label, 34, {0.15f, 0.12f, 0.05f, 1});
	// Runs after all the graphics exist, because it reaches only what is already under the
	// pointer. Without it a pointer near the screen edge would swallow touches meant for the
	// controls.
	for (Ui::Graphic* g : o.GetComponentsInChildren<Ui::Graphic>())
		g->raycastTarget = false;

	auto& pointer = o.AddComponent<UIPointer>();
	pointer.pointerName = std::string(entry.name);
	pointer.image = HandleOf(arrow);
	pointer.counterImage = HandleOf(badge.GetTransform());
	pointer.arrowSprite = std::string(SpriteAtlas::Arrow);
	pointer.crossSprite = std::string(SpriteAtlas::Cross);
	pointer.spacing = 90.0f;
	o.SetActive(false);
	return pointer;
}

// A world text handed out by the effect pool; `Rising` says how it rises and fades.
template <class Rising> Prefab RisingTextTemplate(std::string name, Vec2 size, float fontSize, Color colour) {
	// Captured by value, because the prefab runs this after the function and its parameters are
	// gone.
	return Prefab{std::move(name), [size, fontSize, colour](SceneObject& o) {
		              // One unit becomes a centimetre: the 240 × 100 money text is 2.4 × 1 m in
		              // the world.
		              o.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
		              o.AddComponent<Ui::RectTransform>().SetSizeDelta(size);
		              o.AddComponent<Ui::Canvas>().renderMode = Ui::RenderMode::WorldSpace;
		              o.AddComponent<Ui::CanvasGroup>();
		              SceneObject& label = CreateObject("Text", &o.GetTransform());
		              auto& rect = label.AddComponent<Ui::RectTransform>();
		              rect.SetAnchorMin({0, 0});
		              rect.SetAnchorMax({1, 1});
		              auto& text = label.AddComponent<Ui::Text>();
		              text.fontSize = fontSize;
		              text.color = colour;
		              text.raycastTarget = false;
		              label.AddComponent<Ui::Outline>().effectDistance = {3, -3};
		              // Added after the canvas group and the label, so both are already in place
		              // when the component arrives.
		              o.AddComponent<Rising>();
		              o.AddComponent<LookAtCamera>();
	              }};
}

Prefab MoneyPopupTemplate() {
	return RisingTextTemplate<PopupText>("MoneyPopup", {240, 100}, 90, {1.0f, 0.95f, 0.45f, 1});
}

// Rises evenly rather than easing out, so it reads as a new height reached, not as coins.
Prefab LevelUpTextTemplate() {
	return RisingTextTemplate<SizeUpText>("LevelUpText", {420, 100}, 80, {0.55f, 0.95f, 1.0f, 1});
}

// The words are set after spawning because the template holds none, and a reused object may still
// show its last text. If the handle is empty or the object has no `Rising`, nothing is written and
// the call ends quietly.
template <class Rising> void ShowRisingText(const Prefab& prefab, Vec3 at, const std::string& text) {
	Handle<SceneObject> made =
	    EffectPool::Instance().Spawn(prefab, at, Quat::LookRotation(FollowViewDirection));
	if (SceneObject* o = made.Get())
		if (auto* rising = o->GetComponent<Rising>()) rising->SetText(text);
}
} // namespace

void BuildGuidePointers(SceneBuildContext& ctx, Transform& canvas, UIPointerManager& manager) {
	// Appends without clearing, so a second call on the same manager would list another full set.
	for (const PointerEntry& entry : Pointers)
		manager.UIPointers.push_back(HandleOf(BuildPointer(ctx, canvas, entry)));
}

void BuildIdleEvents(SceneBuildContext& ctx, JoystickController& mover) {
	SceneObject& o = ctx.CreateObject("IdleEvents");
	// Two buttons of the same type share this object, so the wiring below uses a handle to each
	// one; a lookup by type could not tell them apart.
	auto& idle = o.AddComponent<EventButton>();
	idle.eventName = std::string(MiniTaskUI::OnIdleEvent);
	auto& moving = o.AddComponent<EventButton>();
	moving.eventName = std::string(MiniTaskUI::OnIdleExitEvent);
	// The 3 s wait is a countdown that each stop restarts and each start stops.
	auto& wait = o.AddComponent<Timer>();
	wait.OnTimerEnd.AddPersistent(HandleOf(idle), &EventButton::OnClick);
	// The wait is bound here as the call's argument. A stop at 0 s followed by a start at 2 s
	// raises no idle event; resting through to 3 s raises it once.
	mover.onMovementStopped.AddPersistent(HandleOf(wait), &Timer::StartTimer, IdleSeconds);
	mover.onMovementStarted.AddPersistent(HandleOf(wait), &Timer::StopTimer);
	// Raised on every start, also when the rest was too short for an idle event, so listeners must
	// accept an exit with no idle before it.
	mover.onMovementStarted.AddPersistent(HandleOf(moving), &EventButton::OnClick);
}

void ShowMoneyPopup(float money, Vec3 at) {
	ShowRisingText<PopupText>(MoneyPopupTemplate(), at + Vec3{0, 1.6f, 0}, "$" + FormatFloat(money));
}

void ShowLevelUpText(Vec3 at) {
	// Twice the money text's height offset, so the two start 1.6 m apart when both appear over the
	// same spot.
	ShowRisingText<SizeUpText>(LevelUpTextTemplate(), at + Vec3{0, 3.2f, 0}, "LEVEL UP!");
}

} // namespace Content
