#pragma once
// Shows a picture filled from the bottom like its own progress bar: a masked window over the
// picture grows with the fill amount of the image on this object (which draws nothing itself),
// so the full-colour picture inside rises over a dark copy of it behind.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class FillWindow : public Engine::Component {
public:
	Engine::Handle<Engine::Ui::RectTransform> window; // anchored to the bottom, masked
	float fullHeight = 100.0f;                        // canvas units at a fill of 1

protected:
	void LateUpdate(float deltaTime) override;
};
