/*
 * Runs the cycle of a paid box: notes lower the price, zero or less completes the purchase, the
 * area hides and drops a box, and the end of that box brings the area back. That end arrives
 * either through the box's OnEmpty or through the watcher on its object. waitingForBox and
 * currentBox tie the area to one box, so a box that reports empty and is destroyed afterwards
 * reopens it once.
 */
#include "game/world/PurchaseSystem/BoxArea.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/PurchaseSystem/AreaVisuals.h"

using namespace Engine;

namespace {

// Rides on a dropped box and tells its area when the box object goes, however it goes.
class BoxWatch : public Component {
public:
	Handle<BoxArea> area;

protected:
	void OnDestroy() override {
		if (BoxArea* a = area.Get()) a->OnBoxGone(Object().GetHandle());
	}
};

} // namespace

void BoxArea::Start() {
	startPrice = price;
	seq = AreaVisuals::StartPulse(borders, PulseScale);
	AreaVisuals::ShowText(priceText, std::to_string(price));
	AreaVisuals::ShowText(titleText, areaTitle);
}

void BoxArea::CheckPriceConditions() {
	AreaVisuals::ShowText(priceText, std::to_string(price));
	if (price <= 0) CompletePurchase();
}

void BoxArea::CompletePurchase() {
	OnPurchaseCompleted.Invoke();
	// Restored before DropBox, which may call OnBoxEmpty at once; that checks the price again, and
	// a price still at zero would complete a second purchase. An overshoot is dropped here too.
	price = startPrice;
	// Hidden before the drop, because a drop that makes no box shows the area again straight away
	// and hiding afterwards would undo that.
	Object().SetActive(false);
	DropBox();
}

void BoxArea::DropBox() {
	const Vec3 from = startPoint.Get() ? startPoint->Position() : GetTransform().Position();
	SceneObject* object =
	    boxTemplate.IsValid() ? Instantiate(boxTemplate, from, Quat::Identity()).Get() : nullptr;
	Box* box = object ? object->GetComponent<Box>() : nullptr;
	if (!box) {
		// Nothing to wait for: a box area that hid for good would take money it can never give back.
		if (object) Destroy(*object);
		OnBoxEmpty();
		return;
	}
	currentBox = object->GetHandle();
	waitingForBox = true;
	box->OnEmpty.AddListener(HandleOf(*this), &BoxArea::OnBoxEmpty);
	object->AddComponent<BoxWatch>().area = HandleOf(*this);
	Transform& moved = object->GetTransform();
	// Starts at a hundredth of its size and grows over the same 0.5 s that is passed to the jump.
	moved.SetLocalScale(Vec3::One() * BoxStartScale);
	Tw::DOScale(moved, 1.0f, BoxJumpSeconds).SetLink(*object);
	if (Transform* end = endPoint.Get())
		ExtensionMethods::JumpTo(moved, *end, BoxJumpStrength, BoxJumpSeconds);
}

void BoxArea::OnBoxEmpty() {
	waitingForBox = false;
	currentBox = {};
	Object().SetActive(true);
	CheckPriceConditions();
}

void BoxArea::OnBoxGone(Handle<SceneObject> box) {
	// The flag rules out a box that has already reported empty, and the handle rules out an object
	// other than the one now awaited.
	if (waitingForBox && box == currentBox) OnBoxEmpty();
}
