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
	// Quick enough that a purchase's 1.5 s shot and the task focus's 2 s arrive and hold a while.
	camera.AddComponent<CameraBrain>().defaultBlend.time = 0.6f;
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

void BuildFence(SceneBuildContext& ctx, Vec3 from, Vec3 to) {
	constexpr Color White{0.93f, 0.93f, 0.9f, 1};
	const Vec3 along = to - from;
	const float length = along.Magnitude();
	SceneObject& rail = ctx.CreateObject("Fence", (from + to) * 0.5f + Vec3{0, 0.6f, 0});
	rail.GetTransform().SetRotation(Quat::LookRotation(along));
	rail.GetTransform().SetLocalScale({0.1f, 0.15f, length});
	AddPrimitive(rail, PrimitiveType::Cube, White);
	// Solid well above and below the thin rail, so no stride carries the player through it.
	rail.AddComponent<BoxCollider>().size = {6, 10, 1};
	const int posts = static_cast<int>(length / 3.0f);
	for (int i = 0; i <= posts; ++i) {
		SceneObject& post = ctx.CreateObject(
		    "Post", from + along * (static_cast<float>(i) / static_cast<float>(posts)) + Vec3{0, 0.5f, 0});
		post.GetTransform().SetLocalScale({0.18f, 1.0f, 0.18f});
		AddPrimitive(post, PrimitiveType::Cube, White);
	}
}

void BuildFencedLot(SceneBuildContext& ctx, Vec2 size, Vec3 center) {
	const float x = size.x * 0.5f, z = size.y * 0.5f;
	const Vec3 corners[] = {center + Vec3{-x, 0, -z}, center + Vec3{x, 0, -z}, center + Vec3{x, 0, z},
	                        center + Vec3{-x, 0, z}};
	for (int i = 0; i < 4; ++i)
		BuildFence(ctx, corners[i], corners[(i + 1) % 4]);
}

VirtualCamera& BuildOverheadCamera(SceneBuildContext& ctx, std::string name, Vec3 target, int priority) {
	// High and steep enough that a portrait screen shows the stations around the player, looking
	// at a point 3 m ahead of them: the site lies north, the road behind.
	const Vec3 offset{0, 26, -12.4f};
	SceneObject& o = ctx.CreateObject(std::move(name), target + offset);
	auto& v = o.AddComponent<VirtualCamera>();
	v.priority = priority;
	v.followOffset = offset;
	o.GetTransform().SetRotation(Quat::LookRotation(FollowViewDirection));
	return v;
}

SceneObject& Child(SceneObject& parent, std::string name, Vec3 local) {
	SceneObject& o = CreateObject(std::move(name), &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	return o;
}

SceneObject& Prop(SceneObject& parent, std::string name, Vec3 local, Vec3 scale, PrimitiveType type,
                  Color color) {
	SceneObject& o = Child(parent, std::move(name), local);
	o.GetTransform().SetLocalScale(scale);
	AddPrimitive(o, type, color);
	return o;
}

} // namespace Content
