#pragma once
// Keeps whether a socket block is still locked across launches: "True" while its lid stands,
// "False" once bought. A "False" record opens the block a quarter second after loading, after the
// block's own first frame has locked its slots; any record that is neither reads as still locked,
// with a line.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"

namespace TamrokGame::SlotSystem {

class SocketBlock;

class SaveBlock : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr float LoadDelaySeconds = 0.25f;
	static constexpr std::string_view MalformedLine = "Malformed socket block record: ";

	Engine::Handle<SocketBlock> block;

	std::string OnSave() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }
};

} // namespace TamrokGame::SlotSystem
