#pragma once
// The level label's fly-in: MoveAnim sends it onto `target`, scales it to 1 and tints it, all over
// 0.5 s. Bound by scenes; no code calls it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelTextAnim : public Engine::Component {
public:
	static constexpr float MoveSeconds = 0.5f;

	// Inspector.
	Engine::Handle<Engine::Transform> target;
	Engine::Handle<Engine::Ui::Image> bg;
	Engine::Handle<Engine::Ui::Text> textField;
	Engine::Color targetColor = Engine::Color::Black();

	void MoveAnim(); // nothing without a target
};
