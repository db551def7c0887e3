#pragma once
// Base of every data asset (item kinds, upgrades, store pages …): one object of a JSON data file,
// made and owned by the runtime's AssetSystem and alive for the runtime's life. Fields changed
// at run time are shared by everyone holding the asset and start fresh with the next runtime.

#include <string>

#include "engine/data/Json.h"

namespace Engine {

class AssetReader;

class Asset {
public:
	virtual ~Asset() = default;

	std::string name; // the asset's id ("player_speed"), unique within its type

	// Fills the fields from the file's record through `reader`, which reports mistyped fields and
	// warns of unknown ones; a missing field keeps its C++ default unless read as Required.
	virtual void Read(AssetReader& /*reader*/) {}
	// After every file is read and references are resolved, in file order.
	virtual void OnAssetLoad() {}
	// At the runtime's teardown, after the scenes are gone, in file order.
	virtual void OnAssetUnload() {}
};

} // namespace Engine
