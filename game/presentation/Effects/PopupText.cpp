/*
 * Each OnEnable replaces the previous sequence with a new one that rises and fades together, then
 * resets the text and releases it.
 */
#include "game/presentation/Effects/PopupText.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/presentation/Effects/EffectPool.h"

using namespace Engine;

void PopupText::Awake() {
	if (canvasGroup.IsNull())
		if (auto* g = GetComponent<Ui::CanvasGroup>()) canvasGroup = HandleOf(*g);
}

void PopupText::SetText(const std::string& text) {
	if (auto* label = GetObject().GetComponentInChildren<Ui::Text>(true)) label->SetText(text);
}

void PopupText::OnEnable() {
	Transform& t = GetTransform();
	const Vec3 start = t.LocalPosition();
	seq.Kill();
	seq = Tw::NewSequence();
	seq.Append(Tw::DOMoveY(t, start.y + RiseHeight, Seconds).SetEase(RiseEase()));
	const Handle<Ui::CanvasGroup> group = canvasGroup;
	if (group) {
		auto get = [group] { return group ? group->Alpha() : 0.0f; };
		auto set = [group](float a) {
			if (group) group->SetAlpha(a);
		};
		// InQuart holds the text readable for most of the rise: from full opacity, alpha is still
		// about 0.94 at half time (1 - 0.5^4).
		seq.Join(Tw::To<float>(AnyHandle(group), get, set, 0.0f, Seconds).SetEase(Tw::Ease::InQuart));
	}
	const Handle<SceneObject> self = GetObject().GetHandle();
	const Handle<Transform> moved = HandleOf(t);
	// The reset must come before Release: an alpha left at 0 would make the next fade run from 0
	// to 0, unseen.
	seq.OnComplete([self, moved, group, start] {
		if (group) group->SetAlpha(1.0f);
		if (moved) moved->SetLocalPosition(start);
		if (SceneObject* o = self.Get()) EffectPool::Release(*o);
	});
}

void PopupText::OnDestroy() {
	seq.Kill();
}
