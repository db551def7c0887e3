#include "content/scenes/common/Stage.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;

SceneObject& BuildCameraAndLight(SceneBuildContext& ctx, Color background) {
	SceneObject& camera = ctx.CreateObject("Main Camera", {0, 14, -14});
	camera.SetTag(std::string(Camera::MainCameraTag));
	camera.GetTransform().SetLocalEulerAngles({45, 0, 0});
	camera.AddComponent<Camera>().backgroundColor = background;
	camera.AddComponent<CameraBrain>();
	SceneObject& sun = ctx.CreateObject("Directional Light", {0, 10, 0});
	sun.GetTransform().SetLocalEulerAngles({50, -30, 0});
	sun.AddComponent<Light>().intensity = 1.0f;
	return camera;
}

SceneObject& BuildGround(SceneBuildContext& ctx, Vec2 size, Vec3 center, Color color) {
	SceneObject& ground = ctx.CreateObject("Ground", center);
	// The plane primitive is 10 m on a side.
	ground.GetTransform().SetLocalScale({size.x / 10.0f, 1, size.y / 10.0f});
	AddPrimitive(ground, PrimitiveType::Plane, color);
	// Rough grass all round, so the camera never looks past the edge of the world.
	SceneObject& around = ctx.CreateObject("Surroundings", center + Vec3{0, -0.02f, 0});
	around.GetTransform().SetLocalScale({size.x / 10.0f + 16, 1, size.y / 10.0f + 16});
	AddPrimitive(around, PrimitiveType::Plane, {color.r * 0.8f, color.g * 0.85f, color.b * 0.8f, 1});
	return ground;
}

void MakeWalkable(SceneObject& ground) {
	// The box is in the ground's scaled space: the plane is scaled size/10, so 10 × 10 covers it.
	auto& box = ground.AddComponent<BoxCollider>();
	box.center = {0, -0.05f, 0};
	box.size = {10, 0.1f, 10};
	ground.AddComponent<Nav::NavSurface>();
}

VirtualCamera& BuildOverheadCamera(SceneBuildContext& ctx, std::string name, Vec3 target, int priority) {
	// High and steep enough that a portrait screen shows the stations around the player.
	const Vec3 offset{0, 22, -13};
	SceneObject& o = ctx.CreateObject(std::move(name), target + offset);
	auto& v = o.AddComponent<VirtualCamera>();
	v.priority = priority;
	v.followOffset = offset;
	o.GetTransform().SetRotation(Quat::LookRotation(-offset));
	return v;
}

}  // namespace Content
