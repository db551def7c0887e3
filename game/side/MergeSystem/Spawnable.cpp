/*
 * Fills one merge tier from its data record; a colour that is absent, empty or malformed leaves
 * the current one, and a malformed one is also reported.
 */
#include "game/side/MergeSystem/Spawnable.h"

#include "engine/data/AssetReader.h"

namespace TamrokGame::SlotSystem {

void Spawnable::Read(Engine::AssetReader& reader) {
	reader.Required("template", templateName);
	reader.Field("price", price);
	reader.Field("size", size);
	std::string hex;
	if (!reader.Field("color", hex) || hex.empty()) return;
	bool ok = false;
	const Engine::Color c = Engine::Color::FromHex(hex, &ok);
	if (ok)
		color = c;
	else
		reader.Error("color", "should be a hex colour");
}

} // namespace TamrokGame::SlotSystem
