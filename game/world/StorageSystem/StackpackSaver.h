#pragma once
// Saves a carried stack like any storage and, on load, rebuilds its pile: the counts first, then
// one object per counted item, grouped by kind in count order (the pile's old order is not kept).

#include "game/world/StorageSystem/Stackpack.h"
#include "game/world/StorageSystem/StorageSaver.h"

class StackpackSaver : public StorageSaver {
public:
	Stackpack* stackpack() const { return Engine::HandleCast<Stackpack>(storage).Get(); }

	void OnLoad(const std::string& data) override;
};
