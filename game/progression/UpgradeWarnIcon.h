#pragma once
// The attention mark on the skill button: visible while the player holds enough golden buttons
// (3) for a skill level.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

class UpgradeWarnIcon : public Engine::Component {
public:
	Engine::Handle<Engine::Ui::CanvasGroup> canvasGroup;

	void OnGoldenButtonChanged(int goldenButton);

protected:
	void OnEnable() override;
	void OnDisable() override;
};
