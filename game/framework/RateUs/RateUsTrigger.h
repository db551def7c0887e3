#pragma once
// Lets a scene start the review prompt from a binding.

#include "engine/core/Component.h"

namespace TamrokGame::RateUs {

class RateUsTrigger : public Engine::Component {
public:
	void Activate(); // RateUs::StartRateFlow
};

} // namespace TamrokGame::RateUs
