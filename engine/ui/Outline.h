#pragma once
// An outline around the graphic on the same object: four copies in effectColor at (±x, ±y) of
// effectDistance, under the graphic.

#include "engine/ui/Shadow.h"

namespace Engine::Ui {

class Outline : public Shadow {
public:
	int CopyCount() const override { return 4; }
	Vec2 CopyOffset(int i) const override {
		return {i % 2 ? -effectDistance.x : effectDistance.x, i / 2 ? -effectDistance.y : effectDistance.y};
	}
};

} // namespace Engine::Ui
