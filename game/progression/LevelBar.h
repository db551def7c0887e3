#pragma once
// One segment of the level row under an upgrade button: its images lit or unlit together.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class LevelBar : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::Ui::Image>> barImage;
	std::vector<Engine::Color> colors; // [0] unlit, [1] lit

	void ChangeColor() { Tint(1); }
	void ResetColor() { Tint(0); }
	bool IsLit() const { return lit; }

private:
	void Tint(size_t index);
	bool lit = false;
};
