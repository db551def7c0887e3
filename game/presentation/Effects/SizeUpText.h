#pragma once
// The twin of PopupText that rises at an even speed.

#include "game/presentation/Effects/PopupText.h"

class SizeUpText : public PopupText {
protected:
	Engine::Tw::Ease RiseEase() const override { return Engine::Tw::Ease::Linear; }
};
