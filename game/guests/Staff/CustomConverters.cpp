/*
 * Builds one stateless converter from a scene-object handle to its position and registers it for
 * that pair of types.
 */
#include "game/guests/Staff/CustomConverters.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
Engine::Vec3 PositionOf(const std::any& value) {
	// The pointer form of any_cast gives null for another type instead of throwing, so that case
	// also ends at zero.
	const auto* handle = std::any_cast<Engine::Handle<Engine::SceneObject>>(&value);
	const Engine::SceneObject* object = handle ? handle->Get() : nullptr;
	return object ? object->GetTransform().Position() : Engine::Vec3::Zero();
}
} // namespace

const Engine::Graph::TypeConverters::Converter* CustomConverters::OnConvert(std::type_index sourceType,
                                                                            std::type_index targetType) {
	if (sourceType != typeid(Engine::Handle<Engine::SceneObject>) || targetType != typeid(Engine::Vec3))
		return nullptr;
	// Static, so the returned pointer stays valid after the call.
	static const Engine::Graph::TypeConverters::Converter converter = [](const std::any& v) {
		return std::any(PositionOf(v));
	};
	return &converter;
}

void CustomConverters::Init() {
	const std::type_index from = typeid(Engine::Handle<Engine::SceneObject>), to = typeid(Engine::Vec3);
	Engine::Graph::TypeConverters::Register(from, to, *OnConvert(from, to));
}
