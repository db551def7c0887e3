#pragma once
// The first scene's start-up: SplashScreen moves on to the next build scene at once; LoadScreen
// loads it in the background, showing the progress on its slider and letting the scene activate
// once the load reaches 0.9. Until the tutorial is finished every launch starts with 100 money.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

namespace TamrokGame {

class SplashScreen : public Engine::Component {
protected:
	void Start() override;
};

class LoadScreen : public Engine::Component {
public:
	static constexpr float TutorialMoney = 100.0f;
	static constexpr std::string_view ProgressLogPrefix = "Pro :";

	Engine::Handle<Engine::Ui::Slider> slider;

protected:
	void Start() override;

private:
	Engine::Routine Load();
};

} // namespace TamrokGame
