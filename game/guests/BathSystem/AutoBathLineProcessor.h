#pragma once
// Moves the bath queue on by itself: every `checkTime` seconds while enabled, the head is served
// (it hears the queue's finish event) once it has arrived and some bath is free with a towel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Bathroom;
class Line;

class AutoBathLineProcessor : public Engine::Component {
public:
	// Inspector, in the scene's order.
	float checkTime = 0.5f; // seconds, > 0
	Engine::Handle<Line> line;
	Engine::Handle<Bathroom> bathroom;

	void Check();

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("Check", &AutoBathLineProcessor::Check))

protected:
	void OnEnable() override;
	void OnDisable() override;
};
