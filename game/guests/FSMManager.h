#pragma once
// Knows which need graphs the site has opened so far and deals each guest checked in at the desk
// its list of needs: laundry one time in three (once available), then sleep (once available), then
// every other available need in random order. A graph made available twice is dealt twice.

#include <functional>
#include <vector>

#include "engine/graph/GraphAsset.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class Customer;

class FSMManager : public TamrokGame::Singleton::SingletonBehaviour<FSMManager> {
public:
	using Graph = const Engine::Graph::GraphAsset*;

	// Inspector, in the scene's order.
	std::vector<Graph> availableFSM; // made available so far, in that order
	Graph sleepFSM = nullptr;
	Graph laundryFSM = nullptr;

	// Bound to the events that open a facility; no duplicate check.
	void SetFsmAvailable(Graph fsm);
	void AddFsmToCustomerRandomly(Customer& customer) const;
	std::vector<Graph> DealNeeds() const;
};

// The dealing itself, with the draws passed in: `draw(n)` returns a uniform integer in [0, n).
// The laundry roll is draw(3) == 0, made only when laundry is available.
std::vector<FSMManager::Graph> DealNeeds(const std::vector<FSMManager::Graph>& available,
                                         FSMManager::Graph sleep, FSMManager::Graph laundry,
                                         const std::function<int(int)>& draw);
