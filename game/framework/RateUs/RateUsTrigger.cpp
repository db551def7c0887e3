/*
 * Forwards a scene binding to the static review entry point.
 */
#include "game/framework/RateUs/RateUsTrigger.h"

#include "game/framework/RateUs/RateUs.h"

namespace TamrokGame::RateUs {

void RateUsTrigger::Activate() {
	RateUs::StartRateFlow();
}

} // namespace TamrokGame::RateUs
