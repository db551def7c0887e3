/*
 * Turns a reward into flying tokens that carry it to a HUD counter. Each token spawner works out a
 * share per token, a start and a target, then Send lifts the counter if asked and Launch sends the
 * tokens one by one. Points are screen pixels, and a zero vector stands for "not given". Pools are
 * built on first use, one per token kind, and a token goes back to the pool its kind names.
 * SpawnText takes a separate path: it shows a label and credits the money at once.
 */
#include "game/presentation/MoneyPopper/MoneyPopper.h"

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Assert.h"
#include "engine/util/Format.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/ExperienceDisplay.h"
#include "game/presentation/MoneyPopper/ExperiencePopUI.h"
#include "game/presentation/MoneyPopper/GemDisplay.h"
#include "game/presentation/MoneyPopper/GemPopUI.h"
#include "game/presentation/MoneyPopper/GoldenButtonDisplay.h"
#include "game/presentation/MoneyPopper/GoldenButtonPopUI.h"
#include "game/presentation/MoneyPopper/MoneyDisplay.h"
#include "game/presentation/MoneyPopper/MoneyPopUI.h"

using namespace Engine;

namespace {

// Takes the scene's first counter of a type, but only one with an icon to aim at; otherwise the
// inspector's reference stays.
template <class T> void TakeIfIconed(Handle<T>& slot) {
	T* found = FindFirstObjectOfType<T>();
	if (found && found->HasIcon()) slot = Handle<T>(found);
}

size_t Index(TokenKind kind) {
	return static_cast<size_t>(kind);
}

} // namespace

// --- start ----------------------------------------------------------------------------------------

void MoneyPopper::Start() {
	PopUI::SettleLastRun();
	TakeCounters();
	EnsureParent();
}

// Each slot is settled by itself: a scene with only a money counter leaves the other three as the
// inspector set them.
void MoneyPopper::TakeCounters() {
	TakeIfIconed(moneyDisplay);
	TakeIfIconed(experienceDisplay);
	TakeIfIconed(goldenButtonDisplay);
	TakeIfIconed(gemDisplay);
}

// Also called on a spawn, so a reward asked for before the first frame still has a canvas.
void MoneyPopper::EnsureParent() {
	// A parent that is already set is kept, so this can be called repeatedly without making a
	// second canvas.
	if (moneyPopperParent.Get()) return;
	SceneObject& object = CreateObject(std::string(ParentName));
	auto& rect = object.AddComponent<Ui::RectTransform>();
	auto& canvas = object.AddComponent<Ui::Canvas>();
	canvas.renderMode = Ui::RenderMode::ScreenSpaceOverlay;
	canvas.sortingOrder = ParentSortingOrder;
	auto& scaler = object.AddComponent<Ui::CanvasScaler>();
	scaler.referenceResolution = {1125, 2436};
	scaler.matchWidthOrHeight = 0.5f;
	object.AddComponent<Ui::GraphicRaycaster>();
	// Stored as handles, so later calls find the canvas through Get and can tell when there is
	// none.
	moneyPopperParentCanvas = Handle<Ui::Canvas>(&canvas);
	moneyPopperParent = Handle<Ui::RectTransform>(&rect);
}

// --- points ---------------------------------------------------------------------------------------

// The parent's rect turned into pixels through its root canvas's scale factor, which does not wait
// for the first layout pass.
Vec2 MoneyPopper::ParentSize() {
	EnsureParent();
	Ui::RectTransform* parent = moneyPopperParent.Get();
	if (!parent) return {};
	const Ui::Rect rect = parent->GetRect();
	const Ui::Canvas* canvas = parent->Object().GetComponentInParent<Ui::Canvas>();
	const float factor = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
	// A 1125 x 2436 rect at a factor of 0.5 gives 562.5 x 1218 pixels.
	return {rect.width * factor, rect.height * factor};
}

Vec3 MoneyPopper::Centre() {
	const Vec2 size = ParentSize();
	return {size.x / 2, size.y / 2, 0};
}

// zeroFirst matters only in UI space. There a zero source means the centre for experience and
// golden buttons, but the literal point (0, 0) for money and gems. In world space a zero source
// gives the centre either way.
Vec3 MoneyPopper::StartPoint(Vec3 source, bool uiSpace, bool zeroFirst) {
	if (zeroFirst && IsZero(source)) return Centre();
	if (uiSpace) return source;
	if (IsZero(source)) return Centre();
	// Without a camera there is no projection; the centre keeps the reward on screen.
	const Camera* camera = Camera::Main();
	return camera ? camera->WorldToScreenPoint(source) : Centre();
}

// An explicit target wins, then the counter's icon. With neither, tokens fly to the corner
// opposite the screen origin.
Vec3 MoneyPopper::TargetPoint(TokenKind kind, Vec3 target) {
	if (!IsZero(target)) return target;
	if (HudCounter* counter = CounterFor(kind)) return counter->GetIconPosition();
	const Vec2 size = ParentSize();
	return {size.x, size.y, 0};
}

// Null means the slot is empty; callers then skip the lift or use the fallback target.
HudCounter* MoneyPopper::CounterFor(TokenKind kind) const {
	switch (kind) {
	case TokenKind::Money:
		return moneyDisplay.Get();
	case TokenKind::Experience:
		return experienceDisplay.Get();
	case TokenKind::Gem:
		return gemDisplay.Get();
	case TokenKind::GoldenButton:
		return goldenButtonDisplay.Get();
	}
	return nullptr;
}

// --- spawning -------------------------------------------------------------------------------------

void MoneyPopper::Spawn(int count, float moneyValue, Vec3 source, float scatterRange, Vec3 target,
                        bool bringForward, float interval, bool uiSpace) {
	// 100 over 8 tokens is 12.5 each. The guard keeps a count of 0 out of the division, and Send
	// then launches nothing.
	const float share = count >= 1 ? moneyValue / static_cast<float>(count) : 0.0f;
	Send(TokenKind::Money, count, share, share, StartPoint(source, uiSpace, false),
	     TargetPoint(TokenKind::Money, target), bringForward, scatterRange, interval);
}

void MoneyPopper::SpawnGem(int count, int gemValue, Vec3 source, float scatterRange, Vec3 target,
                           bool bringForward, float interval, bool uiSpace) {
	if (count < 1) {
		// No token to carry them: the gems are paid at once rather than dropped.
		if (bringForward)
			if (HudCounter* counter = CounterFor(TokenKind::Gem)) counter->BringForward(BringForwardSeconds);
		PopUI::Credit(TokenKind::Gem, static_cast<float>(gemValue));
		return;
	}
	// Whole-number division leaves a remainder, which the last token takes so that the sum stays
	// exact: 10 gems over 3 tokens go out as 3, 3 and 4. With 2 gems over 5 tokens, the first four
	// carry 0 and the last carries 2.
	const int share = gemValue / count;
	const int last = share + gemValue % count;
	Send(TokenKind::Gem, count, static_cast<float>(share), static_cast<float>(last),
	     StartPoint(source, uiSpace, false), TargetPoint(TokenKind::Gem, target), bringForward, scatterRange,
	     interval);
}

void MoneyPopper::SpawnExp(int count, float expValue, Vec3 source, float scatterRange, Vec3 target,
                           bool bringForward, float interval, bool uiSpace) {
	const float share = count >= 1 ? expValue / static_cast<float>(count) : 0.0f;
	// Passes true for zeroFirst, so a zero source starts at the centre even in UI space.
	Send(TokenKind::Experience, count, share, share, StartPoint(source, uiSpace, true),
	     TargetPoint(TokenKind::Experience, target), bringForward, scatterRange, interval);
}

void MoneyPopper::SpawnButton(int count, float buttonValue, Vec3 source, float scatterRange, Vec3 target,
                              bool bringForward, float interval, bool uiSpace) {
	const float share = count >= 1 ? buttonValue / static_cast<float>(count) : 0.0f;
	Send(TokenKind::GoldenButton, count, share, share, StartPoint(source, uiSpace, true),
	     TargetPoint(TokenKind::GoldenButton, target), bringForward, scatterRange, interval);
}

// Makes each token worth 1: a count of 5 sends 5 tokens sharing 5.
void MoneyPopper::Spawn(int count) {
	Spawn(count, static_cast<float>(count));
}

void MoneyPopper::SpawnAll(int count, float moneyValue, Vec3 source) {
	Spawn(count, moneyValue, source);
}

// The lift happens once per burst, before the first token starts. The burst holds what all its
// tokens share, so Launch needs only the index to tell them apart.
void MoneyPopper::Send(TokenKind kind, int count, float share, float lastShare, Vec3 start, Vec3 target,
                       bool bringForward, float scatterRange, float interval) {
	if (bringForward)
		if (HudCounter* counter = CounterFor(kind)) counter->BringForward(BringForwardSeconds);
	const Burst burst{kind, count, share, lastShare, start, target, scatterRange, interval};
	for (int i = 0; i < count; ++i)
		Launch(burst, i);
}

void MoneyPopper::Launch(const Burst& burst, int index) {
	// Only the last index uses lastShare; it differs from share just for gems. A burst of one is
	// its own last token and so carries the whole value.
	const float share = index == burst.count - 1 ? burst.lastShare : burst.share;
	PopUI* token = TakeToken(burst.kind, burst.start);
	if (!token) {
		// A broken template must not swallow the reward: pay the share as if it had landed.
		PopUI::Credit(burst.kind, share);
		return;
	}
	const Vec2 circle = Random::InsideUnitCircle();
	// The random point in the unit circle is stretched by the range: start (500, 800), circle
	// (0.5, -0.2) and range 100 give (550, 780). Depth stays that of the start.
	const Vec3 scatter{burst.start.x + circle.x * burst.scatterRange,
	                   burst.start.y + circle.y * burst.scatterRange, burst.start.z};
	// False only for a lone token with no positive interval; a burst of 5 with interval 0 still
	// passes true.
	const bool hasInterval = burst.count != 1 || burst.interval > 0;
	// Pop is not shared by the token classes, so the kind picks the cast. The casts rely on
	// TakeToken having compared the token's Kind with the one asked for.
	switch (burst.kind) {
	case TokenKind::Money:
		static_cast<MoneyPopUI*>(token)->Pop(scatter, burst.target, share, hasInterval, burst.interval);
		break;
	case TokenKind::Experience:
		static_cast<ExperiencePopUI*>(token)->Pop(scatter, burst.target, share, hasInterval, burst.interval);
		break;
	case TokenKind::Gem:
		// The share came from integer division in SpawnGem, so the cast only turns it back into an
		// int.
		static_cast<GemPopUI*>(token)->Pop(scatter, burst.target, static_cast<int>(share), hasInterval,
		                                   burst.interval);
		break;
	case TokenKind::GoldenButton:
		static_cast<GoldenButtonPopUI*>(token)->Pop(scatter, burst.target, share, hasInterval,
		                                            burst.interval);
		break;
	}
}

void MoneyPopper::SpawnText(float moneyValue, Vec3 source) {
	// Centre also makes sure the parent canvas exists, which the popup needs below. The centre
	// stays in use when the source is zero or there is no camera.
	Vec3 at = Centre();
	if (!IsZero(source))
		if (const Camera* camera = Camera::Main()) at = camera->WorldToScreenPoint(source);
	if (moneyTextTemplate.IsValid()) {
		if (!textPool) textPool.emplace(moneyTextTemplate);
		Ui::RectTransform* parent = moneyPopperParent.Get();
		Handle<SceneObject> popup =
		    textPool->Get(at, Quat::Identity(), parent ? &parent->GetTransform() : nullptr);
		if (SceneObject* object = popup.Get())
			if (Ui::Text* label = object->GetComponentInChildren<Ui::Text>())
				label->SetText("$" + FormatFloat(moneyValue));
	}
	// Outside the template check on purpose of order: the money is credited even when no popup can
	// be shown.
	SaveData::SetMoney(SaveData::Money() + moneyValue);
}

// --- pools ----------------------------------------------------------------------------------------

const Prefab& MoneyPopper::TemplateFor(TokenKind kind) const {
	switch (kind) {
	case TokenKind::Experience:
		return experienceTemplate;
	case TokenKind::Gem:
		return gemTemplate;
	case TokenKind::GoldenButton:
		return goldenButtonTemplate;
	case TokenKind::Money:
		break;
	}
	// Money's template also serves any value outside the four kinds.
	return moneyTemplate;
}

ObjectPool* MoneyPopper::PoolFor(TokenKind kind) {
	auto& pool = tokenPools[Index(kind)];
	// An unset template returns before the pool is created, so the slot stays empty and a later
	// call checks the template again.
	if (!pool) {
		const Prefab& prefab = TemplateFor(kind);
		CHECK_OR_RETURN_VALUE(prefab.IsValid(), nullptr, "MoneyPopper: a token template is not set");
		pool.emplace(prefab);
	}
	// Points into tokenPools, which keeps ownership; callers must not delete it.
	return &*pool;
}

PopUI* MoneyPopper::TakeToken(TokenKind kind, Vec3 at) {
	ObjectPool* pool = PoolFor(kind);
	if (!pool) return nullptr;
	Ui::RectTransform* parent = moneyPopperParent.Get();
	SceneObject* object = pool->Get(at, Quat::Identity(), parent ? &parent->GetTransform() : nullptr).Get();
	if (!object) return nullptr;
	PopUI* token = object->GetComponent<PopUI>();
	if (!token || token->Kind() != kind) {
		// Goes back to the pool before the check below returns, or the unusable object would be
		// left out in the scene.
		pool->Release(*object);
		CHECK_OR_RETURN_VALUE(false, nullptr, "MoneyPopper: a token template lacks its token component");
	}
	return token;
}

// The kind picks the pool, so it must still be the one the token was taken with. A token whose
// pool was never built, such as one placed in the scene, is destroyed instead.
void MoneyPopper::ReleaseToken(PopUI& token) {
	auto& pool = tokenPools[Index(token.Kind())];
	if (pool)
		pool->Release(token.Object());
	else
		Destroy(token.Object());
}

// Follows the same rule for text popups, which share a single pool: without it the popup is
// destroyed.
void MoneyPopper::ReleaseText(SceneObject& popup) {
	if (textPool)
		textPool->Release(popup);
	else
		Destroy(popup);
}
