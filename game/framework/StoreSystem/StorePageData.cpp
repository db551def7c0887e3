/*
 * Reads one page record: the name goes through the reader's required path, the type and items
 * through its plain one.
 */
#include "game/framework/StoreSystem/StorePageData.h"

#include "engine/data/AssetReader.h"

namespace TamrokGame::StoreSystem {

void StorePageData::Read(Engine::AssetReader& reader) {
	reader.Required("pageName", pageName);
	reader.Field("storeItemType", storeItemType);
	reader.Field("storeItems", storeItems);
}

} // namespace TamrokGame::StoreSystem
