#pragma once
// Shows and hides the scene's screens by name or by the bus events listed on each CanvasObject. At
// enable it collects every screen (inactive ones too), applies its start state and hooks up its
// events; at disable it unhooks them.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/framework/UISystem/CanvasObject.h"

namespace TamrokGame::UISystem {

class UIManager : public Singleton::SingletonBehaviour<UIManager> {
public:
	std::vector<Engine::Handle<CanvasObject>> canvasObjects;

	void ActivateWithName(std::string_view name);
	void DeactivateWithName(std::string_view name);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	CanvasObject* Find(std::string_view name) const;
};

} // namespace TamrokGame::UISystem
