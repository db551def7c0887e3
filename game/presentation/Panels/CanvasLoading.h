#pragma once
// The cloud overlay that covers the screen during a scene change: it opens (the clouds part) at its
// first frame; Close brings them back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Cloud;

class CanvasLoading : public Engine::Component {
public:
	std::vector<Engine::Handle<Cloud>> clouds; // inspector

	void Open();
	void Close();

protected:
	void Start() override { Open(); }
};
