/*
 * Turns a value held in a std::any into another type through a map keyed by the exact source and
 * target types. The constructor fills in the defaults, Register adds to the current runtime's map,
 * and Convert looks up one function and checks what it returns. Conversions are single steps: two
 * converters are not chained to bridge a missing pair.
 */
#include "engine/graph/TypeConverters.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine::Graph {

namespace {

// The world position of whatever the handle names: an object, a transform or any component.
Vec3 PositionOf(const AnyHandle& handle) {
	Object* o = handle.Get();
	if (auto* object = dynamic_cast<SceneObject*>(o)) return object->GetTransform().Position();
	if (auto* component = dynamic_cast<Component*>(o)) return component->GetTransform().Position();
	return {};
}

Handle<SceneObject> ObjectOf(const AnyHandle& handle) {
	Object* o = handle.Get();
	if (auto* object = dynamic_cast<SceneObject*>(o)) return object->GetHandle();
	if (auto* component = dynamic_cast<Component*>(o)) return component->GetObject().GetHandle();
	return {};
}

// Goes through the object, so a handle to any component gives the transform of the object that
// carries it.
Handle<Transform> TransformOf(const AnyHandle& handle) {
	Handle<SceneObject> object = ObjectOf(handle);
	return object ? HandleOf(object->GetTransform()) : Handle<Transform>();
}

template <class From, class To, class F>
void Add(std::map<std::pair<std::type_index, std::type_index>, TypeConverters::Converter>& map, F f) {
	// The any_cast throws when the value is not exactly a From, so a converter must be called only
	// with the type it is keyed by, as Convert does.
	map[{typeid(From), typeid(To)}] = [f](const std::any& v) {
		return std::any(f(std::any_cast<const From&>(v)));
	};
}

} // namespace

TypeConverters::TypeConverters() {
	Add<Handle<SceneObject>, Vec3>(converters, [](const Handle<SceneObject>& h) { return PositionOf(h); });
	Add<Handle<Transform>, Vec3>(converters, [](const Handle<Transform>& h) { return PositionOf(h); });
	Add<Handle<Component>, Vec3>(converters, [](const Handle<Component>& h) { return PositionOf(h); });
	Add<AnyHandle, Vec3>(converters, PositionOf);
	// Graphs hand a guest's transform where a task wants its object and the other way round.
	Add<AnyHandle, Handle<SceneObject>>(converters, ObjectOf);
	Add<AnyHandle, Handle<Transform>>(converters, TransformOf);
	Add<int, float>(converters, [](int v) { return static_cast<float>(v); });
	// Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
	Add<float, int>(converters, [](float v) { return static_cast<int>(v); });
}

void TypeConverters::Register(std::type_index from, std::type_index to, Converter convert) {
	Runtime::Current().Get<TypeConverters>().converters[{from, to}] = std::move(convert);
}

const TypeConverters::Converter* TypeConverters::Find(std::type_index from, std::type_index to) {
	Runtime* runtime = Runtime::TryCurrent();
	if (!runtime) return nullptr;
	auto& map = runtime->Get<TypeConverters>().converters;
	// The returned pointer stays valid when other pairs are added, because map nodes do not move;
	// registering the same pair again changes the function behind it.
	auto it = map.find({from, to});
	return it == map.end() ? nullptr : &it->second;
}

std::optional<std::any> TypeConverters::Convert(const std::any& value, std::type_index to) {
	// A value already of the wanted type is copied without a lookup, so this case works without a
	// runtime too.
	if (std::type_index(value.type()) == to) return value;
	const Converter* convert = Find(value.type(), to);
	if (!convert) return std::nullopt;
	std::any out = (*convert)(value);
	if (std::type_index(out.type()) != to) return std::nullopt;
	return out;
}

} // namespace Engine::Graph
