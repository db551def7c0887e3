#pragma once
// The review prompt's pre-popup: a panel asking for a rating, with "Rate" (runs the platform's
// review flow) and "Not now" (closes it), and the RateUs that shows it.

#include "engine/core/Scene.h"

namespace TamrokGame::RateUs {
class RateUs;
}

namespace Content {

// Built with the level-end screen on its own canvas above every screen, and kept across loads:
// the success button asks for the review as it moves on to the next level, so the prompt must
// outlive the scene it was asked in. It starts hidden; RateUs::StartRateFlow() shows it. The next
// level's prompt stands aside for the kept one.
TamrokGame::RateUs::RateUs& BuildReviewPrompt(Engine::SceneBuildContext& ctx);

} // namespace Content
