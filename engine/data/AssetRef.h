#pragma once
// A reference to another asset by name, as data files write it ("upgrade": "player_speed").
// Read through an AssetReader it is resolved once all files are loaded (a dangling name logs an
// error naming the file and field, and Get reads null); set by code it looks the name up on Get.

#include <string>

#include "engine/data/Assets.h"

namespace Engine {

class AssetReader;

template <class T> struct AssetRef {
	std::string name; // "" is no reference

	T* Get() const { return resolved ? resolved : (name.empty() ? nullptr : Assets<T>::Find(name)); }
	explicit operator bool() const { return Get() != nullptr; }

private:
	friend class AssetReader;
	T* resolved = nullptr; // of the runtime that read it
};

} // namespace Engine
