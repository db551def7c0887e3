#pragma once
// The view of one store page: its sub-pages paged by two arrows, one dot per sub-page (the
// current one in the selected colour), the page's name and its tab. It follows its page's
// toggle: the page's parent shows and hides with it and a closed page's tab looks inactive.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/StoreSystem/StoreItemRenderer.h"
#include "game/framework/StoreSystem/StorePage.h"
#include "game/framework/StoreSystem/StorePageButton.h"
#include "game/framework/StoreSystem/StoreRenderSettings.h"

namespace TamrokGame::StoreSystem {

class StorePageRenderer : public Engine::Component {
public:
	const StoreRenderSettings* settings = nullptr;
	StoreItemType type = StoreItemType::Skin;
	Engine::Handle<StorePage> storePage;
	std::vector<Engine::Handle<StoreItemRenderer>> storeItemRenderers;
	std::vector<Engine::Handle<Engine::SceneObject>> pages; // sub-pages, the first shown
	Engine::Handle<Engine::Ui::Text> pageName;
	Engine::Handle<StorePageButton> pageButton;
	std::string lockedSprite;
	Engine::Handle<Engine::Ui::Button> leftArrow;
	Engine::Handle<Engine::Ui::Button> rightArrow;
	Engine::Prefab pageDotTemplate; // its root holds the dot's image
	Engine::Handle<Engine::Transform> pageDotParent;
	int currentActivePage = 0;
	std::vector<Engine::Handle<Engine::Ui::Image>> pageDotList;
	bool initialized = false;

	void NextPage();
	void PreviousPage();
	void RenderStorePage();
	void SetCountImage();
	void OnPageToggle(bool toggle);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void ShowArrow(const Engine::Handle<Engine::Ui::Button>& arrow, bool shown);
	void ShowPage(int index, bool shown);
	int LastPage() const { return static_cast<int>(pages.size()) - 1; }
};

} // namespace TamrokGame::StoreSystem
