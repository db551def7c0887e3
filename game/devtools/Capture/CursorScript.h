#pragma once
// A fake finger for screen recordings: a cursor image follows the mouse, a little up and to the
// right so the tip points at the spot, and shows its pressed sprite while the left button is down.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class CursorScript : public Engine::Component {
public:
	static constexpr Engine::Vec3 Offset{60, 100, 0}; // screen pixels

	Engine::Handle<Engine::Ui::Canvas> cursorCanvas;
	Engine::Handle<Engine::Ui::Image> cursor;
	std::string defaultCursor;
	std::string onClick;

	Engine::Routine OnClick(); // the pressed sprite for 0.1 s

protected:
	void Update(float dt) override;
};
