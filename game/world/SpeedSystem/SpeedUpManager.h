#pragma once
// The tap-to-speed-up meter: each tap adds 0.1 (over a quarter second) to a multiplier between 1
// and speedUpMultiplierMax, shown on a slider coloured from a gradient; half a second after the
// last tap the multiplier decays by 1 every speedUpDuration seconds of physics time, and an icon
// pulses while the slider stands at or above animationThreshold.

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/util/Curve.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class SpeedUpManager : public TamrokGame::Singleton::SingletonBehaviour<SpeedUpManager> {
public:
	static constexpr float TapStep = 0.1f;
	static constexpr float TapSeconds = 0.25f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Slider> slider; // may be absent
	Engine::Handle<Engine::Ui::RectTransform> image;
	Engine::Handle<Engine::Ui::Image> fillImage; // may be absent
	float speedUpDelay = 0.5f;
	float speedUpDuration = 3.0f;
	float speedUpMultiplier = 1.0f;
	float speedUpMultiplierMax = 2.0f;
	float animationThreshold = 0.85f;
	Engine::Handle<Engine::Transform> sliderArea;
	Engine::Gradient gradient;

	static float SpeedUpMultiplier();
	void SpeedUp();
	bool IsFull() const { return speedUpMultiplier >= speedUpMultiplierMax; }

protected:
	void Start() override;
	void FixedUpdate(float stepTime) override;
	void OnDestroy() override;

private:
	void UpdateSlider();

	Engine::Tw::Sequence seq;
	bool isAnimating = false;
	bool delayActive = false;
	bool areaSettling = false;
	Engine::Tw::Tween tween;
};
