/*
 * Accumulates a line's count and writes it as text or hides the line; showing it again is left to
 * the caller.
 */
#include "game/guests/CafeteriaSystem/OrderPiece.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void OrderPiece::SetText(int more) {
	count += more;
	if (more <= 0) {
		GetObject().SetActive(false);
		return;
	}
	if (Engine::Ui::Text* text = countText.Get()) text->SetText("x" + std::to_string(count));
}
