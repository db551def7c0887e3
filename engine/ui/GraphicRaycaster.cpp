/*
 * Passes each enable and disable on to the UiSystem as a canvas change, if the runtime has one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

void GraphicRaycaster::OnEnable() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->CanvasesChanged();
}

void GraphicRaycaster::OnDisable() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->CanvasesChanged();
}

} // namespace Engine::Ui
