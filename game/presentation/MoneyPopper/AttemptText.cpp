/*
 * Uses the object's own label when none is assigned, and reads the saved count afresh on every
 * enabling.
 */
#include "game/presentation/MoneyPopper/AttemptText.h"

#include "engine/util/Format.h"
#include "game/framework/SaveData/SaveData.h"

void AttemptText::OnEnable() {
	if (!textField.Get()) textField = Engine::Handle<Engine::Ui::Text>(GetComponent<Engine::Ui::Text>());
	if (Engine::Ui::Text* text = textField.Get())
		text->SetText(prefix + Engine::FormatInt(SaveData::AttemptCount()));
}
