/*
 * Registers canvases with the UiSystem, works out their scale and size in canvas units, and finds
 * the root canvas by climbing the parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {
const Canvas* ParentCanvas(const Canvas& canvas) {
	// The search starts at the parent object, so a canvas can't find itself.
	const Transform* parent = canvas.GetTransform().Parent();
	return parent ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

void Canvas::OnEnable() {
	Runtime::Current().Get<UiSystem>().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
	// Find may return null, in which case there is nothing to unregister from.
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->UnregisterCanvas(*this);
}

void Canvas::OnTransformChildrenChanged() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->TreeChanged();
}

float Canvas::ScaleFactor() const {
	return IsOverlay() ? ScaleFactorWith(GetComponent<CanvasScaler>()) : 1.0f;
}

float Canvas::ScaleFactorWith(const CanvasScaler* scaler) const {
	// A disabled scaler counts the same as none.
	if (!IsOverlay() || !scaler || !scaler->Enabled()) return 1.0f;
	const Runtime& rt = Runtime::Current();
	return scaler->ScaleFactorFor(
	    {static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())});
}

Vec2 Canvas::Size() const {
	if (IsOverlay()) {
		const Runtime& rt = Runtime::Current();
		// A screen 2250 pixels wide at a factor of 2 is 1125 canvas units wide.
		return Vec2{static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())} /
		       ScaleFactor();
	}
	const auto* rect = GetComponent<RectTransform>();
	return rect ? rect->SizeDelta() : Vec2{};
}

bool Canvas::IsRootCanvas() const {
	return ParentCanvas(*this) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
	const Canvas* c = this;
	// Climbs through nested canvases until one has no canvas above it, possibly this one.
	while (const Canvas* up = ParentCanvas(*c))
		c = up;
	return *c;
}

Canvas& Canvas::RootCanvas() {
	return const_cast<Canvas&>(static_cast<const Canvas&>(*this).RootCanvas());
}

} // namespace Engine::Ui
