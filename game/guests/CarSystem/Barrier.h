#pragma once
// The car park's barrier arm: swings up to 90 degrees to open and back down to close; a locked
// barrier still opens but will not close.

#include "engine/core/Component.h"

class Barrier : public Engine::Component {
public:
	float openingTime = 0.5f; // seconds
	bool isOpened = false;
	bool locked = false;

	void OpenBarrier();
	void CloseBarrier();
	void LockBarrier(bool enb) { locked = enb; }
};
