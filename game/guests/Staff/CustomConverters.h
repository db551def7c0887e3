#pragma once
// Lets graph parameters of type 3D vector be bound to scene-object variables: the object's world
// position, or the zero vector for none. Registered once per run with the graph runner.

#include <typeindex>

#include "engine/graph/TypeConverters.h"

class CustomConverters {
public:
	static void Init();
	// The (scene object → 3D vector) converter, made on first use and the same every time; null for
	// any other pair.
	static const Engine::Graph::TypeConverters::Converter* OnConvert(std::type_index sourceType,
	                                                                 std::type_index targetType);
};
