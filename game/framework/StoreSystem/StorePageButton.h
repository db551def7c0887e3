#pragma once
// A tab of the store screen: a tap opens its page (closing the others) and shows the tab's active
// look; a page closing turns its tab back to the inactive look.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace TamrokGame::StoreSystem {

class StorePage;

class StorePageButton : public Engine::Component {
public:
	Engine::Event<> onClick;
	Engine::Handle<Engine::SceneObject> activeObject;
	Engine::Handle<Engine::SceneObject> inactiveObject;
	Engine::Handle<StorePage> storePage;

	void OnClick();
	void Deactivate();
	void Init(StorePage& page);

private:
	void ShowActive(bool active);
};

} // namespace TamrokGame::StoreSystem
