#pragma once
// A zone that moves whatever passes through it to another layer: to `enter` on the way in, to
// `exit` on the way out (a guest walking behind a wall drawn through it). A name the scene does
// not define leaves the layer as it is.

#include <string>

#include "engine/core/Component.h"

class LayerSwitcher : public Engine::Component {
public:
	std::string enter; // layer names
	std::string exit;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;
};
