#pragma once
// The bathhouse: its guest queue, its baths in priority order and the pile its visits pay onto.
// The guests' bath graph joins the queue, reserves a bath once served, bathes and pays.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

class Bath;
class Line;
namespace TamrokGame::LayoutSystem {
class LayoutGroup3D;
}

class Bathroom : public Engine::Component {
public:
	// Inspector, in the scene's order.
	Engine::Handle<Line> line;
	std::vector<Engine::Handle<Bath>> baths; // in priority order
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> moneyLayout;
	Engine::Prefab cashTemplate; // a Cash note; its money is one note's worth

	Line* GetLine() const;
	bool HasAvailableBath() const { return GetAvailableBath() != nullptr; }
	Bath* GetAvailableBath() const;                        // the first free bath with a towel; null when none
	Bath* ReserveBath(Engine::SceneObject& prisoner);      // that bath, now held by the guest
	void ReleaseBath(const Engine::SceneObject& prisoner); // frees every bath the guest holds
	void SpawnMoney(float amount);
};
