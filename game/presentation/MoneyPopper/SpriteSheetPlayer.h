#pragma once
// A looping flip-book on a UI image, driven by game time rather than its own clock, so every player
// with the same frames shows the same frame at the same moment.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class SpriteSheetPlayer : public Engine::Component {
public:
	std::vector<std::string> frames; // inspector: sprite names, in order
	float framesPerSecond = 10.0f;   // > 0
	Engine::Handle<Engine::Ui::Image> image;

	// The frame shown at `seconds` of game time; 0 without frames.
	static int FrameAt(double seconds, float framesPerSecond, int frameCount);

protected:
	void Update(float deltaTime) override;
};
