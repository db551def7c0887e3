#pragma once
// Hands every chair of the scene (hidden ones too) to a cleaning worker at the first frame, so the
// worker keeps the seats clean along with what the scene gave it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Cleaner;

class CafeteriaCleaner : public Engine::Component {
public:
	Engine::Handle<Cleaner> cleaner; // inspector

protected:
	void Start() override;
};
