#pragma once
// An image that shows the equipped skin: at its first frame the saved skin's entry, then each
// skin equipped on the bus ("OnItemEquipped"; pets are ignored). A key with no entry leaves the
// picture as it is; without an image (its own, by default) it does nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/framework/StoreSystem/ItemListData.h"

namespace TamrokGame::StoreSystem {

struct SkinData {
	std::string key;
	std::string sprite; // a sprite atlas name
	Engine::Color color = Engine::Color::White();
};

class SkinChanger : public Engine::Component {
public:
	const ItemListData* itemListData = nullptr;
	Engine::Handle<Engine::Ui::Image> target;
	std::vector<SkinData> skins;

	void OnItemEquipped(StoreItemType type, const std::string& key);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void Show(const std::string& key);
};

} // namespace TamrokGame::StoreSystem
