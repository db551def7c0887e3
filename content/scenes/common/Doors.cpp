/*
 * Assembles a door from coloured cubes: a fixed frame and three parts, each hung so that a single
 * turn or slide moves it. BuildDoor hands the three to the Door component, lists the tags to let
 * through and puts a trigger zone around the doorway. Widths derive from Half, so the parts stay
 * in line when it changes.
 */
#include "content/scenes/common/Doors.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/Door.h"

namespace Content {

using namespace Engine;

namespace {

const char* const PassingTags[] = {"Player", "Receptionist", "Cleaner", "Processor"};
constexpr Color FrameWhite{0.92f, 0.92f, 0.88f, 1};
constexpr Color LeafWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color BarRed{0.85f, 0.2f, 0.15f, 1};
constexpr Color ScreenGrey{0.55f, 0.6f, 0.65f, 0.45f};
constexpr float Half = 0.6f; // half the doorway

// Children inherit scale, so objects that carry other parts are made at the default scale of one.
SceneObject& Part(SceneObject& parent, std::string name, Vec3 local, Vec3 scale = Vec3::One()) {
	SceneObject& o = CreateObject(std::move(name), &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	o.GetTransform().SetLocalScale(scale);
	return o;
}

SceneObject& Block(SceneObject& parent, std::string name, Vec3 local, Vec3 scale, Color color) {
	SceneObject& o = Part(parent, std::move(name), local, scale);
	AddPrimitive(o, PrimitiveType::Cube, color);
	return o;
}

void Frame(SceneObject& door) {
	// The 0.12 wide post is centred 0.06 beyond Half, so its inner face lies at 0.6 and the full
	// 1.2 m stays clear.
	Block(door, "PostLeft", {-Half - 0.06f, 1.1f, 0}, {0.12f, 2.2f, 0.14f}, FrameWhite);
	Block(door, "PostRight", {Half + 0.06f, 1.1f, 0}, {0.12f, 2.2f, 0.14f}, FrameWhite);
	Block(door, "Lintel", {0, 2.2f, 0}, {2 * Half + 0.24f, 0.12f, 0.14f}, FrameWhite);
}

// Hinged at the right post; turned half round it spans the doorway, and it swings inward.
SceneObject& Leaf(SceneObject& door) {
	SceneObject& hinge = Part(door, "Leaf", {Half, 0, 0});
	hinge.GetTransform().SetLocalEulerAngles(Door::SwingClosed);
	// Runs from 0 to 1.2 along the hinge's own x axis, which after the half turn is 0.6 down to
	// -0.6 in the door's space.
	Block(hinge, "Panel", {Half, 1.0f, 0}, {2 * Half, 2.0f, 0.06f}, LeafWood);
	Block(hinge, "Knob", {2 * Half - 0.12f, 1.0f, 0.06f}, {0.08f, 0.08f, 0.08f}, FrameWhite);
	return hinge;
}

// A bar across the doorway outside, pivoted at the left post: it lifts to let people by.
SceneObject& Bar(SceneObject& door) {
	SceneObject& pivot = Part(door, "Bar", {-Half, 1.0f, -0.3f});
	Block(pivot, "Rod", {Half, 0, 0}, {2 * Half, 0.07f, 0.07f}, BarRed);
	return pivot;
}

// An insect screen that slides off to the left along its track.
SceneObject& Screen(SceneObject& door) {
	// The two offsets cancel: the screen starts at x = 0 in the doorway while its own local x
	// reads Door::SlideClosed.
	SceneObject& track = Part(door, "ScreenTrack", {-Door::SlideClosed, 0, -0.15f});
	SceneObject& screen =
	    Block(track, "Screen", {Door::SlideClosed, 1.0f, 0}, {2 * Half, 2.0f, 0.02f}, ScreenGrey);
	screen.GetComponent<MeshRenderer>()->material.transparent = true;
	return screen;
}

} // namespace

Door& BuildDoor(SceneBuildContext& ctx, Vec3 at, SceneObject& parent) {
	SceneObject& o = ctx.CreateObject("Door", &parent.GetTransform());
	o.GetTransform().SetLocalPosition(at);
	Frame(o);
	auto& door = o.AddComponent<Door>();
	door.doors = {Leaf(o).GetHandle(), Bar(o).GetHandle(), Screen(o).GetHandle()};
	for (const char* tag : PassingTags)
		door.tags.emplace_back(tag);
	auto& zone = o.AddComponent<BoxCollider>();
	zone.isTrigger = true;
	zone.center = {0, 1, 0};
	zone.size = {2 * Half + 1.4f, 2, 3.6f};
	return door;
}

} // namespace Content
