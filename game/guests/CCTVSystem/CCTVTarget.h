#pragma once
// Marks something the security cameras look out for (a parked car's lock-pick zone, a police
// officer): registered with the cameras while it is shown, and when the alarm button is pushed it
// turns the "Lockpick" guide arrow toward itself.

#include "engine/core/Component.h"

class CCTVTarget : public Engine::Component {
public:
	void ActivateUIPointer();

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("ActivateUIPointer", &CCTVTarget::ActivateUIPointer))

protected:
	void OnEnable() override;
	void OnDisable() override;
};
