/*
 * Puts up its cues on the first frame and takes them down when the bus event arrives, listening
 * only while enabled.
 */
#include "game/progression/TutorialSystem/BuyGas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/OutlineEffect.h"
#include "game/framework/EventSystem/EventManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void BuyGas::OnEnable() {
	EventManager::StartListening(EventName, *this, &BuyGas::Next);
}

void BuyGas::OnDisable() {
	EventManager::StopListening(EventName, *this, &BuyGas::Next);
}

void BuyGas::FirstFrame() {
	CameraCut(camTank, 0.0f, CutHideSeconds);
	StartPulse(circle);
	SetOutline(true);
}

// Hides the base's non-virtual Next, so the qualified call below is needed; a plain Next() would
// call itself.
void BuyGas::Next() {
	StopPulse(circle);
	SetOutline(false);
	TutorialStepChecker::Next();
}

void BuyGas::SetOutline(bool on) {
	SceneObject* o = nozzle.Get();
	if (auto* outline = o ? o->GetComponent<OutlineEffect>() : nullptr) outline->SetEnabled(on);
}
