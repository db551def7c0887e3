/*
 * Each state change of the tab ends in Animate or ShowLock. Selecting and deselecting start scale
 * and colour tweens that replace those still running, while locking sets a flag that ShowLock
 * copies to the lock picture and the button. OnEnable applies that flag again whenever the tab is
 * shown.
 */
#include "game/presentation/Panels/ButtonHR.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Assert.h"
#include "game/presentation/Panels/CanvasHR.h"

using namespace Engine;

void ButtonHR::Awake() {
	if (auto* own = GetComponent<Ui::Button>()) button = HandleOf(*own);
}

void ButtonHR::OnSelect() {
	Animate(SelectedScale, 1, 1.0f);
	if (SceneObject* marker = warnIcon.Get()) marker->SetActive(false);
	if (CanvasHR* panel = canvasHR.Get()) panel->OnSelect(key);
}

void ButtonHR::OnDeselect() {
	Animate(DeselectedScale, 0, 0.0f);
}

void ButtonHR::Lock() {
	isLock = true;
	ShowLock();
}

void ButtonHR::Unlock() {
	isLock = false;
	ShowLock();
}

void ButtonHR::ShowLock() {
	if (Ui::Image* lock = iconLock.Get()) lock->GetObject().SetActive(isLock);
	if (Ui::Button* own = button.Get()) own->interactable = !isLock;
}

void ButtonHR::Animate(float scale, size_t colorIndex, float lineScale) {
	// Killing first keeps a quick select and deselect from leaving two tweens pulling the same
	// scale.
	Tw::Kill(GetTransform());
	Tw::DOScale(GetTransform(), scale, TweenSeconds);
	if (SceneObject* underline = line.Get()) {
		Tw::Kill(underline->GetTransform());
		Tw::DOScale(underline->GetTransform(), lineScale, TweenSeconds);
	}
	Ui::Image* image = icon.Get();
	if (!image) return;
	// Both scales have already started here, so too few colours cost only the tint.
	CHECK_OR_RETURN(colorIndex < colors.size(), "ButtonHR '" + key + "' needs two colours");
	const Handle<Ui::Image> h(image);
	Tw::Kill(AnyHandle(h));
	Tw::To<Color>(
	    AnyHandle(h), [h] { return h->GetColor(); }, [h](Color c) { h->SetColor(c); }, colors[colorIndex],
	    TweenSeconds);
}
