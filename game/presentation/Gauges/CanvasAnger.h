#pragma once
// The anger gauge: one of five pictures, from calm (anger below 0.2) to furious (0.8 and above).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class CanvasAnger : public Engine::Component {
public:
	static constexpr int Steps = 5;

	std::vector<std::string> angerSprites; // inspector: five sprite names, calm first
	Engine::Handle<Engine::Ui::Image> angerImage;

	// floor(anger × 5) clamped to 0…4.
	static int IndexOf(float anger);
	void SetAngerSprite(float anger);
};
