/*
 * Plays one money pop-up as a tween sequence and then gives the object back to the pool, or
 * destroys it when there is no pool.
 */
#include "game/presentation/MoneyPopper/CanvasMoney.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"

using namespace Engine;

void CanvasMoney::Awake() {
	group = Handle<Ui::CanvasGroup>(GetComponent<Ui::CanvasGroup>());
}

void CanvasMoney::OnGainedMoney(float income) {
	if (Ui::Text* label = text.Get()) label->SetText("$" + FormatFloat(income));
	Transform& tr = GetTransform();
	Tw::Sequence seq = Tw::NewSequence();
	if (Ui::CanvasGroup* g = group.Get()) {
		const Handle<Ui::CanvasGroup> h(g);
		// A reused pop-up may still carry an earlier alpha, so the fade starts from a set value.
		g->SetAlpha(0.0f);
		auto get = [h] { return h->Alpha(); };
		auto set = [h](float a) { h->SetAlpha(a); };
		seq.Append(Tw::To<float>(AnyHandle(h), get, set, 1.0f, FadeSeconds));
		// Joined to the fade-in, so both start together; the fade-out follows the rise. The target
		// is relative to the current height: from y = 2 it rises to 2.4.
		seq.Join(Tw::DOMoveY(tr, tr.Position().y + RiseHeight, RiseSeconds));
		seq.Append(Tw::To<float>(AnyHandle(h), get, set, 0.0f, FadeSeconds));
	} else {
		seq.Append(Tw::DOMoveY(tr, tr.Position().y + RiseHeight, RiseSeconds));
	}
	const Handle<SceneObject> self = Object().GetHandle();
	seq.AppendCallback([self] {
		SceneObject* o = self.Get();
		if (!o) return;
		if (MoneyPopper* popper = MoneyPopper::TryInstance())
			popper->ReleaseText(*o);
		else
			Destroy(*o);
	});
}
