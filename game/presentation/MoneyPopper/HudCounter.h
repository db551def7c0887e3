#pragma once
// What every HUD counter shares: the canvas it lifts above the flying tokens, the icon the tokens
// aim at and the short pulse that icon gives when one lands. The currency twins and the experience
// counter derive from it; the tokens reach it through MoneyPopper's counter references.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Engine::Ui {
class Canvas;
}

class HudCounter : public Engine::Component {
public:
	static constexpr int ForwardSortingOrder = 1000; // one above the token canvas's 999
	static constexpr float PulseScale = 1.15f;
	static constexpr float PulseHalfSeconds = 0.1f;

	// Inspector. Empty at the first frame: the nearest canvas among the parents.
	Engine::Handle<Engine::Ui::Canvas> parentCanvas;

	// The icon's world position (screen pixels on an overlay canvas), or the counter's own
	// position when it has no icon: where tokens fly by default.
	Engine::Vec3 GetIconPosition() const;
	// Lifts parentCanvas to sorting order 1000 for `time` seconds of unscaled time, then puts back
	// the order it found at this call. Nothing without a canvas.
	void BringForward(float time);
	// Plays the icon pulse from its start (a landing token calls this).
	void RestartPulse();
	bool HasIcon() const { return IconTransform() != nullptr; }

protected:
	virtual Engine::Transform* IconTransform() const = 0;
	// The shared part of the first frame: the canvas fallback and the pulse on the icon (built only
	// when there is an icon, so a counter without one simply does not pulse).
	void SetUpCounter();
	void OnDestroy() override;

private:
	Engine::Tw::Sequence seq; // the icon pulse; kept alive after completing so it can restart
};
