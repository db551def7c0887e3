#pragma once
// The small records an upgrade button is dressed with: image parts tinted by the button's state,
// and objects shown only in one named state ("Active", "Disabled").

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

class UpgradeButton;

struct ColoredPart {
	Engine::Handle<Engine::Ui::Image> image;
	Engine::Color active = Engine::Color::White();
	Engine::Color inactive{0.55f, 0.55f, 0.55f, 1};
	Engine::Color ad{1.0f, 0.85f, 0.3f, 1};

	// `ad` when isAdActive, else `active` or `inactive`; a part whose image is gone is skipped.
	void SetActive(bool isActive, const UpgradeButton& /*button*/, bool isAdActive) const {
		if (auto* i = image.Get()) i->color = isAdActive ? ad : (isActive ? active : inactive);
	}
};

struct StateToObject {
	std::string state;
	Engine::Handle<Engine::SceneObject> object; // shown only while the button is in `state`
};
