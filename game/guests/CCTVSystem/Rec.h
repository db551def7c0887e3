#pragma once
// The blinking recording dot of the camera screen: fades out over a second, again and again, while
// the screen is shown.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class Rec : public Engine::Component {
public:
	static constexpr float FadeSeconds = 1.0f;

	Engine::Handle<Engine::Ui::Image> recCircle; // inspector
	Engine::Tw::Sequence sequence;

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
};
