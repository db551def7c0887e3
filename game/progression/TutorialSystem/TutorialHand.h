#pragma once
// The tapping hand on the tutorial canvas: placed over a button or over the screen point of a world
// object, it shows the finger pressed and lifted in turn until moved elsewhere or hidden.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class TutorialHand : public Engine::Component {
public:
	static constexpr float TapSeconds = 0.2f;  // each half of a tap
	static constexpr float DragSeconds = 0.5f; // the move of a drag
	static constexpr float DragRestSeconds = 0.25f;

	// Inspector: sprite names, entry 0 the finger up, entry 1 the finger pressed.
	std::vector<std::string> fingerSprites;
	Engine::Handle<Engine::Ui::Image> handImage; // its own image, taken when enabled

	// The tap loop at a local position, a position in the canvas's space (screen pixels on an
	// overlay canvas), or the screen point of a world position seen by the main camera.
	void ClickAnimation(Engine::Vec3 localPos);
	void ClickAnimationPos(Engine::Vec3 pos);
	void ClickAnimation3D(Engine::Vec3 worldPos);
	// Presses at `from`, slides to `to`, lifts and rests there; again from `from`, forever.
	void DragAnimation(Engine::Vec3 from, Engine::Vec3 to);
	void SetSprite(const std::string& sprite);

	bool IsTapping() const { return seq.IsActive(); }

protected:
	void OnEnable() override;
	void OnDestroy() override;

private:
	void TapLoop();
	std::string Finger(size_t index) const;
	Engine::Tw::Fn FingerCall(size_t finger); // shows that finger when called

	Engine::Tw::Sequence seq; // the running tap or drag
};
