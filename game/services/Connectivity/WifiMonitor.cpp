#include "game/services/Connectivity/WifiMonitor.h"

#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "game/framework/LevelSystem/LevelManager.h"

void WifiMonitor::Update(float) {
	if (isPanelOpen ||
	    Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable)
		return;
	// The freeze outlasts the scene that made it: found already in place, it is the same offline
	// spell carried into the next scene (the splash loads on regardless), said once already.
	if (!GameFrozen()) Engine::Log::Info(OfflineLine);
	Engine::Time::SetTimeScale(0);
	Engine::Tw::SetGlobalTimeScale(0);
	ShowPanel(true);
	isPanelOpen = true;
}

void WifiMonitor::OnRestartClicked() {
	Engine::Time::SetTimeScale(1);
	Engine::Tw::SetGlobalTimeScale(1);
	ShowPanel(false);
	isPanelOpen = false;
	TamrokGame::LevelSystem::LevelManager::Instance().OpenBuildIndex(0);
}

bool WifiMonitor::GameFrozen() {
	return Engine::Time::TimeScale() == 0.0f && Engine::Tw::GlobalTimeScale() == 0.0f;
}

// The panel is a screen the UI manager hid at start (canvas off), so showing it turns both on.
void WifiMonitor::ShowPanel(bool shown) {
	Engine::SceneObject* panel = wifiPanel.Get();
	if (!panel) return;
	if (auto* canvas = panel->GetComponent<Engine::Ui::Canvas>()) canvas->SetEnabled(shown);
	panel->SetActive(shown);
}
