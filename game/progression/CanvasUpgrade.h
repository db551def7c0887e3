#pragma once
// Slides the row of upgrade buttons out of the way while the player walks ("OnMove": down to
// height −800) and back when the player stops ("OnStop": to 0), each in 0.2 s. The row rests at
// height 0, where it is put back whenever the panel opens.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CanvasUpgrade : public Engine::Component {
public:
	static constexpr std::string_view OnMoveEvent = "OnMove";
	static constexpr std::string_view OnStopEvent = "OnStop";
	static constexpr float HiddenHeight = -800.0f;
	static constexpr float SlideSeconds = 0.2f;

	Engine::Handle<Engine::Transform> buttonParents;

	void OnMove() { Slide(HiddenHeight); }
	void OnStop() { Slide(0.0f); }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Slide(float height);
};
