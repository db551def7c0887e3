#pragma once
// Typed lookups in the current runtime's assets: Assets<Upgrade>::Get("player_speed").

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetSystem.h"
#include "engine/util/Log.h"

namespace Engine {

template <class T> struct Assets {
	// Null, with an error line, when there is none of that name.
	static T* Get(std::string_view name) {
		T* found = Find(name);
		if (!found) Log::Error("Assets: no " + TypeNameOf<T>() + " named '" + std::string(name) + "'");
		return found;
	}
	// Null, quietly.
	static T* Find(std::string_view name) {
		return static_cast<T*>(AssetSystem::Current().Find(std::type_index(typeid(T)), name));
	}
	static std::vector<T*> All() {
		std::vector<T*> out;
		for (Asset* a : AssetSystem::Current().AllOf(std::type_index(typeid(T))))
			out.push_back(static_cast<T*>(a));
		return out;
	}
};

} // namespace Engine
