#pragma once
// The car park's queue keeper: a place for ordering the cars waiting at the gate. The gate flag of
// CarParkManager does that job today, so it has nothing to do each frame.

#include "engine/core/Component.h"

class CustomerCarLineController : public Engine::Component {};
