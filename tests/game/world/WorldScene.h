#pragma once
// A small headless site for the world tests: three item kinds, a player with a bag and a carried
// stack, and helpers that place trays, zones and machines with their fields set before they wake.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "tests/support/TestRuntime.h"

class WorldScene {
	// Owned here, not by the asset system, so each test names its own kinds; declared first so the
	// kinds outlive the runtime and every item made from them.
	std::vector<std::unique_ptr<ResourceSO>> kinds;

public:
	WorldScene() : a(Kind("a")), b(Kind("b")), c(Kind("c")) {
		rt.Build([](Engine::SceneBuildContext&) {});
	}

	// An object whose components wake only after `setup` has set their fields, as a scene load does.
	Engine::SceneObject& Spawn(std::string name, Engine::Vec3 at,
	                           const std::function<void(Engine::SceneObject&)>& setup) {
		Engine::SceneObject& o = rt.Create(std::move(name), at);
		o.SetActive(false);
		setup(o);
		o.SetActive(true);
		return o;
	}

	Resource& Item(const ResourceSO& kind, Engine::Vec3 at = {}) {
		Engine::SceneObject* o = Engine::Instantiate(kind.model3D, at, Engine::Quat::Identity()).Get();
		return *o->GetComponent<Resource>();
	}

	// A tagged player: a dynamic body (no gravity, height and rotation frozen), a capsule, a bag and
	// a carried stack whose own contact shape is tagged "Stackpack", and the joystick mover.
	// `setup` sets further fields of the player before it wakes.
	Player& MakePlayer(Engine::Vec3 at, int stackCapacity = 5,
	                   const std::function<void(Player&)>& setup = {}) {
		using namespace Engine;
		SceneObject& o = Spawn("Player", at, [&](SceneObject& p) {
			p.SetTag(std::string(Player::PlayerTag));
			auto& body = p.AddComponent<Rigidbody>();
			body.useGravity = false;
			body.constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
			auto& capsule = p.AddComponent<CapsuleCollider>();
			capsule.center = {0, 1, 0};
			capsule.radius = 0.4f;
			SceneObject& base = CreateObject("StackBase", &p.GetTransform());
			base.GetTransform().SetLocalPosition({0, 1, 0.5f});
			auto& layout = base.AddComponent<TamrokGame::LayoutSystem::Layout3D>();
			layout.axis = TamrokGame::LayoutSystem::LayoutAxis3D::Y;
			SceneObject& contact = CreateObject("StackContact", &p.GetTransform());
			contact.SetTag(std::string(Player::StackpackTag));
			auto& shape = contact.AddComponent<BoxCollider>();
			shape.isTrigger = true;
			shape.center = {0, 1, 0.5f};
			auto& bag = p.AddComponent<Backpack>();
			auto& stack = p.AddComponent<Stackpack>();
			stack.capacity = stackCapacity;
			stack.layout = HandleOf(layout);
			auto& stick = p.AddComponent<Joystick>();
			auto& mover = p.AddComponent<JoystickController>();
			mover.stick = HandleOf(stick);
			mover.speed = 5.0f;
			auto& player = p.AddComponent<Player>();
			player.backpack = HandleOf(bag);
			player.stackpack = HandleOf(stack);
			player.joystickController = HandleOf(mover);
			if (setup) setup(player);
		});
		return *o.GetComponent<Player>();
	}

	Tray& MakeTray(Engine::Vec3 at, int capacity, std::vector<const ResourceSO*> filters) {
		Engine::SceneObject& o = Spawn("Tray", at, [&](Engine::SceneObject& t) {
			auto& group = t.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>();
			group.ElementDimensions = {0.5f, 0.5f, 0.5f};
			t.AddComponent<Engine::BoxCollider>();
			auto& tray = t.AddComponent<Tray>();
			tray.capacity = capacity;
			tray.filters = std::move(filters);
		});
		return *o.GetComponent<Tray>();
	}

	// A floor zone (2 × 0.2 × 2 trigger box) with component T, set up by `setup` before it wakes.
	template <class T> T& MakeZone(Engine::Vec3 at, const std::function<void(T&)>& setup = {}) {
		Engine::SceneObject& o = Spawn("Zone", at, [&](Engine::SceneObject& z) {
			auto& box = z.AddComponent<Engine::BoxCollider>();
			box.isTrigger = true;
			box.size = {2, 0.2f, 2};
			T& zone = z.AddComponent<T>();
			if (setup) setup(zone);
		});
		return *o.GetComponent<T>();
	}

	static int Children(Engine::Transform& t) { return t.ChildCount(); }

	const ResourceSO& a;
	const ResourceSO& b;
	const ResourceSO& c;
	Engine::TestRuntime rt;

private:
	const ResourceSO& Kind(std::string id) {
		auto kind = std::make_unique<ResourceSO>();
		kind->id = kind->name = std::move(id);
		kind->model3D = MakeItemPrefab(*kind);
		kinds.push_back(std::move(kind));
		return *kinds.back();
	}
};
