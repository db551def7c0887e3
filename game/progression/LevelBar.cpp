#include "game/progression/LevelBar.h"

void LevelBar::Tint(size_t index) {
	lit = index == 1;
	if (index >= colors.size()) return; // a bar without its colours keeps the authored look
	for (const auto& h : barImage)
		if (auto* image = h.Get()) image->color = colors[index];
}
