/*
 * Deals a guest's needs from a copy of the available graphs, so dealing never uses up the site's
 * own list. The member DealNeeds supplies the random draws, and AddFsmToCustomerRandomly appends
 * the result to the customer's list.
 */
#include "game/guests/FSMManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/guests/Customer.h"

using Graph = FSMManager::Graph;

namespace {
// Takes one entry equal to `graph` out of `pool`; false when there is none.
bool TakeOne(std::vector<Graph>& pool, Graph graph) {
	auto it = std::find(pool.begin(), pool.end(), graph);
	if (it == pool.end()) return false;
	pool.erase(it);
	return true;
}
} // namespace

std::vector<Graph> DealNeeds(const std::vector<Graph>& available, Graph sleep, Graph laundry,
                             const std::function<int(int)>& draw) {
	std::vector<Graph> pool = available;
	std::vector<Graph> needs;
	// Laundry leaves the pool before the roll, so a failed roll (1 or 2) drops that entry instead
	// of leaving it for the random loop.
	if (laundry && TakeOne(pool, laundry) && draw(3) == 0) needs.push_back(laundry);
	if (sleep && TakeOne(pool, sleep)) needs.push_back(sleep);
	while (!pool.empty()) {
		Graph drawn = pool[static_cast<size_t>(draw(static_cast<int>(pool.size())))];
		needs.push_back(drawn);
		TakeOne(pool, drawn);
	}
	return needs;
}

void FSMManager::SetFsmAvailable(Graph fsm) {
	availableFSM.push_back(fsm);
}

std::vector<Graph> FSMManager::DealNeeds() const {
	// The leading :: is needed because the member of the same name hides the free function.
	return ::DealNeeds(availableFSM, sleepFSM, laundryFSM, [](int n) { return Engine::Random::Range(0, n); });
}

void FSMManager::AddFsmToCustomerRandomly(Customer& customer) const {
	for (Graph need : DealNeeds())
		customer.listFSM.push_back(need);
}
