#pragma once
// One countdown on the HUD: it pops in, shows the time left as "MM:SS" over a draining ring, and at
// the end raises OnTimerEnd with itself, shrinks away and removes its object.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RVTimer : public Engine::Component {
public:
	static constexpr float ScaleSeconds = 0.5f;

	// Inspector, in the scene's order.
	Engine::Vec3 lerpPos; // not read
	float time = 0.0f;    // the full duration, seconds
	Engine::Handle<Engine::Ui::Image> icon;
	Engine::Handle<Engine::Ui::Image> fillImage;
	Engine::Handle<Engine::Ui::Text> timerText;
	Engine::Event<RVTimer&> OnTimerEnd;

	void StartTimer();
	void StopTimer();
	void UpdateUI(float remaining);
	// "MM:SS" of the whole seconds left; an hour or more shows the minutes of the remainder only.
	static std::string Format(float remaining);

protected:
	void Awake() override;

private:
	Engine::Routine Timer();

	Engine::Vec2 startPos;
	Engine::Vec3 startScale{1, 1, 1};
	bool stopping = false;
};
