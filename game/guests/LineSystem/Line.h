#pragma once
// A queue of guests standing on fixed points (the root's children): the reception desk, baths,
// toilets and the cafeteria counter. It moves guests only by calls by name on their objects
// ("MoveTo" with a point, "SendEvent" with an event name), so it knows nothing of the guest.
//
// Re-forming: after a join every guest is sent its point 0.1 s later, one after another 200 ms
// apart; after the head is served the others move up 500 ms later. Both waits are real time and
// each step reads the queue afresh, so passes may overlap and a guest gone meanwhile is skipped.

#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/LayoutSystem/Layout3D.h"

class Line : public Engine::Component {
public:
	static constexpr float ArrivedDistance = 1.0f;   // metres from point 0: the head has arrived
	static constexpr float JoinDelay = 0.1f;         // scaled seconds from a join to the pass
	static constexpr int MoveUpDelayMs = 500;        // real time from serving the head to the pass
	static constexpr int BetweenGuestsDelayMs = 200; // real time between two guests of a pass
	static constexpr const char* SendEventName = "SendEvent";
	static constexpr const char* LinePointPrefix = "Line Point ";

	// Inspector, in the scene's order.
	int capacity = 3;
	std::string finishEvent = "ProcessingComplete";
	std::string moveToName = "MoveTo";
	std::string lineChanged = "OnToiletLineChanged";
	std::vector<Engine::Handle<Engine::Transform>> linePoints;   // the children, at creation when empty
	Engine::Handle<TamrokGame::LayoutSystem::Layout3D> layout3D; // the root's; not read
	Engine::Event<> OnLineUpdated;                               // after every add, advance and removal

	int Count() const { return static_cast<int>(customers.size()); }
	int EmptySpots() const { return capacity - Count(); } // negative when over capacity
	bool HasCustomer() const;                             // the head stands closer than 1.0 to point 0

	void AddCustomer(Engine::SceneObject& customer);    // no capacity check
	void RemoveCustomer(Engine::SceneObject& customer); // the rest hear `lineChanged`
	void AdvanceLine();                                 // serves the head
	void RearrangeOrder();                              // sends each guest its point

	Engine::Transform* GetNextLinePosition() const; // the first free point, null when all taken
	Engine::Transform* GetNextLinePosition(const Engine::SceneObject& customer) const;
	bool IsFirstElementOfLine(const Engine::SceneObject& customer) const;
	Engine::SceneObject* CustomerAt(int index) const;
	template <class T> T* GetCustomer(int index) const {
		Engine::SceneObject* o = CustomerAt(index);
		return o ? o->GetComponent<T>() : nullptr;
	}
	const std::vector<Engine::Handle<Engine::SceneObject>>& Customers() const { return customers; }

	// Keeps the point children in step with `capacity` (scene building only).
	void OnValidate() override;

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("RearrangeOrder", &Line::RearrangeOrder))

protected:
	void Awake() override;

private:
	static Engine::Async<> MoveUpLater(Engine::Handle<Line> self);
	static Engine::Async<> Rearrange(Engine::Handle<Line> self);
	int IndexOf(const Engine::SceneObject& customer) const;
	// A guest destroyed while queued (a scene change) leaves the list, so no message goes to it.
	void DropDeparted();

	std::vector<Engine::Handle<Engine::SceneObject>> customers; // head first; not owned
};
