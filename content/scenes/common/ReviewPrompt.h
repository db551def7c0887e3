#pragma once
// The review prompt's pre-popup: a panel asking for a rating, with "Rate" (runs the platform's
// review flow) and "Not now" (closes it), and the RateUs that shows it.

#include "engine/core/Scene.h"

namespace Engine {
class Transform;
}
namespace TamrokGame::RateUs {
class RateUs;
}

namespace Content {

// Placed on the level-end screen's canvas (`parent`), last, so the panel covers the screen while
// shown; it starts hidden. The success button starts it with RateUs::StartRateFlow().
TamrokGame::RateUs::RateUs& BuildReviewPrompt(Engine::SceneBuildContext& ctx, Engine::Transform& parent);

} // namespace Content
