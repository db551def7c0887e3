#pragma once
// A guest: the bridge through which the queues, the rooms and the facilities talk to the guest's
// behaviour graphs, and through which the graphs call back into the game. The queue reaches it by
// calls by name ("MoveTo", "SendEvent"); the graphs through CallOf<Customer> steps.
//
// A visit: queued; checked in at the desk ("ProcessingComplete" gives it a room, a place and its
// needs); each need graph ends with FSMCompleted, which enters the next; with none left the
// finishing graph takes it to the site exit and DestroyCustomer ends it. A guest checked in when
// no room is free (one filled or turned dirty in between) gets no room and no needs and leaves at
// once; every room lookup then answers none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphAsset.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"

class Chair;
class ResourceSO;
class Room;
class Stackpack;
class TrailerPark;
class Line;
class ToiletRoom;

class Customer : public Engine::Component {
public:
	static constexpr std::string_view MoveToEvent = "MoveTo";
	static constexpr std::string_view ProcessingCompleteName = "ProcessingComplete";
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr float GraphStartDelay = 0.5f; // unscaled seconds from the first frame
	static constexpr int MinAvoidancePriority = 30;
	static constexpr int MaxAvoidancePriority = 49;
	static constexpr float FaceSeconds = 0.5f;
	static constexpr float BubbleSeconds = 0.25f;
	static constexpr float LaundryJumpPower = 2.0f;
	static constexpr float LaundryJumpSeconds = 0.25f;
	static constexpr int LaundryTokens = 3;
	static constexpr float LaundryMoney = 15.0f;
	static constexpr float TokenScatter = 250.0f;
	static constexpr std::string_view WashLaundryStep = "WashLaundry";
	// Blackboard names the guest graphs read.
	static constexpr const char* AnimatorVar = "animator";
	static constexpr const char* SleepStartPointVar = "SleepStartPoint";
	static constexpr const char* SleepPointVar = "SleepPoint";
	static constexpr const char* FinishPointVar = "FinishPoint";
	static constexpr const char* LookAtPointVar = "LookAtPoint";
	static constexpr const char* MyRoomVar = "myRoom";
	static constexpr const char* ExitPointVar = "ExitPoint"; // where the guest leaves the site

	// Inspector, in the scene's order.
	std::vector<Engine::Handle<Engine::SceneObject>> graphics; // looks, at least one
	const Engine::Graph::GraphAsset* Finish = nullptr;         // the finishing graph
	std::vector<const Engine::Graph::GraphAsset*> listFSM;     // needs still to play, next first
	Engine::Handle<Engine::Nav::NavAgent> agent;
	Engine::Handle<Engine::Graph::GraphOwner> fsmOwner;
	Engine::Handle<Stackpack> stackpack; // not read
	Engine::Handle<Engine::Transform> handPoint;
	bool isProcessed = false; // checked in: room and needs assigned
	Engine::Prefab laundryBasketTemplate;
	const ResourceSO* laundryClean = nullptr;
	Engine::Handle<Engine::SceneObject> needLaundryCanvas;
	bool isLaundryProcessing = false;      // from the basket's creation until clean laundry arrives
	bool isWaitingForCleanLaundry = false; // the basket was taken; cleared once clean laundry is on its way
	Engine::Handle<Engine::SceneObject> graphicsObject;
	Engine::Handle<Engine::Animator> animator;
	Engine::Handle<Room> room; // kept after the guest leaves it
	Engine::Handle<TrailerPark> trailerPark;
	bool isNeededToilet = false, isNeededFood = false, isNeededWashing = false; // for graphs
	// Set by the spawner: the site exit, apart from the spawn point so leavers never crowd the
	// guests arriving. Without one the guest leaves where it appeared.
	Engine::Handle<Engine::Transform> exitPoint;

	// Called by the queue by name.
	void MoveTo(Engine::Vec3 position);
	void SendEvent(std::string eventName);
	void ProcessingComplete();

	// Called by the graphs.
	void FSMCompleted();
	void SleepCompleted();
	void DestroyCustomer();
	void CreateLaundryBasket();
	void LaundryTaken();                        // by the basket, when the player takes it
	Engine::Transform* GetLaundryPoint() const; // null without a room
	void AddCustomerToFoodLine();
	Engine::Transform* GetCafeteriaLinePosition() const;
	Chair* ReserveChair(); // null when no chair is free and clean, or no food truck
	void Sit() { SetAnimBool("Sit", true); }
	void StandUp() { SetAnimBool("Sit", false); }
	ToiletRoom* GetClosestToiletRoom() const; // null without a room
	void FaceRotate(Engine::Transform& tar);
	void SetNavigationAgent(bool enb);
	TrailerPark* GetTrailerPark() const;

	std::optional<int> PlaceIndex() const { return placeIndex; } // the held place in `room`

	// Whether a call by name of that name reaches a method of this class.
	static bool Answers(std::string_view name);
	bool DispatchMessage(std::string_view name, const Engine::MessageArg& arg) override;

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;

private:
	void DrawLook();
	void StartGraphLater();
	void WriteRoomVariables(const Room& assigned, int place);
	void DeliverCleanLaundry(Stackpack& stack);
	void SetAnimBool(std::string_view name, bool value) const;
	Engine::Graph::GraphOwner* Owner() const { return fsmOwner.Get(); }

	std::optional<int> placeIndex;
};
