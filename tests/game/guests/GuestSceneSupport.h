#pragma once
// Small pieces for the guest tests: a queue-message recorder standing in for a guest, rooms with
// places and cleanables, a worker body, a mini-task chain, and objects set up before they wake.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Room.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "tests/support/TestRuntime.h"

namespace GuestTest {

using namespace Engine;

// What a queue sent to one guest, stamped with the real time.
struct Message {
	std::string kind; // "MoveTo" or "SendEvent"
	double at;
	Vec3 point;
	std::string event;
};

class Recorder : public Component {
public:
	std::vector<Message> messages;
	void MoveTo(Vec3 p) { messages.push_back({"MoveTo", Runtime::Current().RealTime(), p, {}}); }
	void SendEvent(std::string e) {
		messages.push_back({"SendEvent", Runtime::Current().RealTime(), {}, std::move(e)});
	}
	ENGINE_MESSAGES(Component, ENGINE_MSG("MoveTo", &Recorder::MoveTo),
	                ENGINE_MSG("SendEvent", &Recorder::SendEvent))
};

// A guest that steps straight onto the point it is sent and notes the events it hears.
class EventWalker : public Component {
public:
	std::vector<std::string> heard;
	void MoveTo(Vec3 p) { GetTransform().SetPosition(p); }
	void SendEvent(std::string e) { heard.push_back(std::move(e)); }
	ENGINE_MESSAGES(Component, ENGINE_MSG("MoveTo", &EventWalker::MoveTo),
	                ENGINE_MSG("SendEvent", &EventWalker::SendEvent))
};

// Fails the test for every warning or error line logged: a fault that only writes a line is caught.
inline void ExpectQuietLog(const LogCapture& log) {
	for (const LogLine& line : log.Lines())
		EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

// An object whose components wake only after `setup` has set their fields, as a scene load does.
inline SceneObject& Spawn(TestRuntime& rt, std::string name, Vec3 at,
                          const std::function<void(SceneObject&)>& setup) {
	SceneObject& o = rt.Create(std::move(name), at);
	o.SetActive(false);
	setup(o);
	o.SetActive(true);
	return o;
}

// A body that stands in zones: no gravity, a capsule, the given tag.
inline SceneObject& Worker(TestRuntime& rt, const char* tag, Vec3 at) {
	return Spawn(rt, tag, at, [&](SceneObject& o) {
		o.SetTag(tag);
		auto& body = o.AddComponent<Rigidbody>();
		body.useGravity = false;
		auto& capsule = o.AddComponent<CapsuleCollider>();
		capsule.center = {0, 1, 0};
		capsule.radius = 0.3f;
	});
}

// A cleanable object with its zone (a 1 × 0.2 × 1 trigger box) under `parent`.
inline CleanableObject& AddCleanable(SceneObject& parent, const char* name, Vec3 local) {
	SceneObject& o = CreateObject(name, &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	auto& cleanable = o.AddComponent<CleanableObject>();
	SceneObject& zone = CreateObject(std::string(name) + "Zone", &o.GetTransform());
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {1, 0.2f, 1};
	auto& trigger = zone.AddComponent<CleanObjectTrigger>();
	trigger.cleanableObject = HandleOf(cleanable);
	cleanable.cleanObjectTrigger = HandleOf(trigger);
	return cleanable;
}

// A room at `at` with `places` places (points laid out beside it) and the named cleanables.
inline Room& MakeRoom(TestRuntime& rt, Vec3 at, int places, std::vector<const char*> cleanables = {}) {
	SceneObject& o = Spawn(rt, "Room", at, [&](SceneObject& r) {
		auto& room = r.AddComponent<Room>();
		for (int i = 0; i < places; ++i) {
			RoomPart part;
			auto point = [&](const char* what, float dz) {
				SceneObject& p = CreateObject(std::string(what) + std::to_string(i), &r.GetTransform());
				p.GetTransform().SetLocalPosition({static_cast<float>(i) * 2.0f, 0, dz});
				return HandleOf(p.GetTransform());
			};
			part.sleepStartPoint = point("SleepStart", 1);
			part.sleepPoint = point("Sleep", 2);
			part.finishPoint = point("Finish", -1);
			part.lookAtPoint = point("LookAt", 0);
			part.laundryPoint = point("Laundry", 0.5f);
			room.roomParts.push_back(part);
		}
		float x = 0;
		for (const char* name : cleanables)
			AddCleanable(r, name, {x += 3.0f, 0, 4});
	});
	return *o.GetComponent<Room>();
}

// Every level has a mini-task chain for the desk's and the guests' steps to count in; this one has a
// panel without widgets and a single task, "checkin" (three check-ins).
inline MiniTaskSO& AddMiniTaskChain(TestRuntime& rt) {
	RegisterProgressionAssets(AssetSystem::Current());
	AssetSystem::Current().LoadTexts(
	    {{"mini_tasks.json", R"([{"name": "checkin", "taskName": "TakeInCustomer", "count": 3}])"}});
	MiniTaskSO& checkIn = *Assets<MiniTaskSO>::Get("checkin");
	Spawn(rt, "MiniTaskSystem", {}, [&](SceneObject& o) {
		auto& system = o.AddComponent<MiniTaskSystem>();
		system.miniTaskUI =
		    HandleOf(CreateObject("MiniTaskUI", &o.GetTransform()).AddComponent<MiniTaskUI>());
		MiniTask entry;
		entry.miniTaskSO = &checkIn;
		system.miniTasks = {entry};
	});
	return checkIn;
}

} // namespace GuestTest
