#pragma once
// A placeholder on character rigs for a head that looks at points of interest; it does nothing yet.

#include "engine/core/Component.h"

class LookAtPointsController : public Engine::Component {};
