#pragma once
// Saves a carried stack like any storage and, on load, rebuilds its pile: the counts first, then
// one object per counted item, grouped by kind in count order (the pile's old order is not kept).
// A record delivered before the stack's first frame is kept until then, so it meets the capacity
// the carrier's upgrades give the stack at wake-up rather than the unupgraded one; saving in
// between writes the kept record back unchanged.

#include <optional>
#include <string>

#include "game/world/StorageSystem/Stackpack.h"
#include "game/world/StorageSystem/StorageSaver.h"

class StackpackSaver : public StorageSaver {
public:
	Stackpack* stackpack() const { return Engine::HandleCast<Stackpack>(storage).Get(); }

	std::string OnSave() override;
	void OnLoad(const std::string& data) override;

protected:
	void Start() override;

private:
	void Rebuild(const std::string& data);

	std::optional<std::string> pending; // a record waiting for the first frame
	bool started = false;
};
