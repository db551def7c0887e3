#pragma once
// The connectivity gate. The frame the device reports no internet, it freezes the game (the engine's
// and the tweens' time scales go to 0) and shows its panel; a returning connection alone does not
// lift it. The panel's restart button unfreezes and starts over from the first build scene, where
// the gate closes again at once while the internet is still unreachable. "No internet connection."
// is logged once per freeze: a scene that finds the game already frozen (an offline launch, past
// the splash) shows its panel without saying it again.

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class WifiMonitor : public TamrokGame::Singleton::SingletonBehaviour<WifiMonitor> {
public:
	static constexpr std::string_view OfflineLine = "No internet connection.";

	Engine::Handle<Engine::SceneObject> wifiPanel; // the "Offline" panel with its restart button
	bool isPanelOpen = false;

	void OnRestartClicked();

protected:
	void Update(float dt) override;

private:
	static bool GameFrozen(); // both time scales at 0, as only the gate sets them
	void ShowPanel(bool shown);
};
