#pragma once
// The graph runner's registry of value converters, per runtime: when a blackboard variable of one
// type is read as another (a parameter of type Vec3 bound to a scene-object variable), the function
// registered for (variable type, wanted type) makes the value. Object → Vec3 and transform → Vec3
// (world position; null gives the zero vector) and the handle kinds among themselves are there
// from the first use, so the game only adds what it needs on top.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>

#include "engine/core/Runtime.h"

namespace Engine::Graph {

class TypeConverters : public RuntimeSystem {
public:
	using Converter = std::function<std::any(const std::any&)>;

	TypeConverters(); // registers the defaults

	// A later registration for the same pair replaces the earlier one.
	static void Register(std::type_index from, std::type_index to, Converter convert);
	template <class From, class To> static void Register(std::function<To(const From&)> convert) {
		Register(typeid(From), typeid(To),
		         [convert](const std::any& v) { return std::any(convert(std::any_cast<const From&>(v))); });
	}

	// Null when no converter is registered for the pair, or when no runtime exists.
	static const Converter* Find(std::type_index from, std::type_index to);
	// The converted value, or nullopt when no converter fits or it gave another type.
	static std::optional<std::any> Convert(const std::any& value, std::type_index to);

private:
	std::map<std::pair<std::type_index, std::type_index>, Converter> converters;
};

} // namespace Engine::Graph
