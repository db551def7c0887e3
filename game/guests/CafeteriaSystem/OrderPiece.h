#pragma once
// One line of a guest's order bubble: the dish's picture and how many are wanted ("x2").

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

class OrderPiece : public Engine::Component {
public:
	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Image> image;
	Engine::Handle<Engine::Ui::Text> countText;
	int count = 0;

	// Adds `more` to the count and shows "x" and the total; nothing more wanted (0 or less) hides
	// the line instead.
	void SetText(int more);
};
