#pragma once
// The level-end card above "LevelComplete"'s panel that fills toward the next locked outfit, with
// its bonus, claim and "Later" buttons and the store badge the won outfit flies into.

#include "engine/core/Scene.h"

namespace Engine {
class Transform;
}
class ButtonSuccess;
class ButtonFail;
class ProgressPanelController;

namespace Content {

// `canvas` is the screen's canvas; the card ends the level through the screen's own buttons.
ProgressPanelController& BuildProgressPanel(Engine::SceneBuildContext& ctx, Engine::Transform& canvas,
                                            ButtonSuccess& success, ButtonFail& fail);

} // namespace Content
