/*
 * Checks the order in which a guest's needs are dealt: laundry by chance, then sleep, then the
 * other open graphs in drawn order. The table feeds DealNeeds scripted draws, which fixes each
 * result and also the number of draws asked for. The last test goes through the manager with real
 * random draws, where only the share of laundry guests can be checked.
 */
#include <gtest/gtest.h>

#include "engine/graph/GraphBuilder.h"
#include "game/guests/Customer.h"
#include "game/guests/FSMManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using Engine::Graph::GraphAsset;
using Graph = FSMManager::Graph;

GraphAsset Named(const char* name) {
	Engine::Graph::GraphBuilder b(name);
	b.Start(b.State("Run"));
	return b.Build();
}

const GraphAsset Laundry = Named("laundry"), Sleep = Named("sleep"), Food = Named("food"),
                 Bath = Named("bath");

// Draws are scripted: each entry is the value the dealer's next draw returns.
struct Deal {
	const char* name;
	std::vector<Graph> available;
	std::vector<int> draws;
	std::vector<Graph> expected;
};

// With laundry open the first draw decides on it: 0 deals it, 2 does not. Each later draw is an
// index into the graphs still left, so in OthersInDrawnOrder 1 picks Bath from {Food, Bath} and 0
// then picks Food.
const Deal Deals[] = {
    {"OnlySleep", {&Sleep}, {}, {&Sleep}},
    {"LaundryRolledIn", {&Laundry, &Sleep, &Food}, {0, 0}, {&Laundry, &Sleep, &Food}},
    {"LaundryRolledOut", {&Laundry, &Sleep, &Food}, {2, 0}, {&Sleep, &Food}},
    {"OthersInDrawnOrder", {&Sleep, &Food, &Bath}, {1, 0}, {&Sleep, &Bath, &Food}},
    {"LaundryFirstWhateverTheOpeningOrder", {&Food, &Sleep, &Laundry}, {0, 0}, {&Laundry, &Sleep, &Food}},
    {"TwiceAvailableDealtTwice", {&Sleep, &Food, &Food}, {0, 0}, {&Sleep, &Food, &Food}},
    {"NothingOpenNothingDealt", {}, {}, {}},
};

class NeedsTest : public testing::TestWithParam<Deal> {};

TEST_P(NeedsTest, DealsLaundryThenSleepThenTheRest) {
	const Deal& deal = GetParam();
	size_t next = 0;
	auto draw = [&](int n) {
		EXPECT_LT(next, deal.draws.size()) << "an unexpected draw";
		// Past the end of the script 0 is returned, so the deal can finish after the failure is
		// noted.
		int value = next < deal.draws.size() ? deal.draws[next++] : 0;
		EXPECT_LT(value, n);
		return value;
	};
	EXPECT_EQ(DealNeeds(deal.available, &Sleep, &Laundry, draw), deal.expected);
	EXPECT_EQ(next, deal.draws.size());
}

INSTANTIATE_TEST_SUITE_P(Deals, NeedsTest, testing::ValuesIn(Deals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NeedsOverSeeds, AboutOneGuestInThreeGetsLaundryAndNamedGraphsNeedOpening) {
	Engine::TestRuntime rt;
	rt.Build([](Engine::SceneBuildContext&) {});
	FSMManager& manager = FSMManager::Instance();
	manager.sleepFSM = &Sleep;
	manager.laundryFSM = &Laundry;
	manager.SetFsmAvailable(&Food);
	EXPECT_EQ(manager.DealNeeds(), std::vector<Graph>{&Food}); // sleep and laundry not opened
	manager.SetFsmAvailable(&Sleep);
	manager.SetFsmAvailable(&Laundry);
	int withLaundry = 0;
	constexpr int Guests = 600;
	for (int i = 0; i < Guests; ++i) {
		Customer& guest = rt.Create("Guest").AddComponent<Customer>();
		manager.AddFsmToCustomerRandomly(guest);
		const bool laundry = guest.listFSM.size() == 3;
		withLaundry += laundry;
		EXPECT_EQ(guest.listFSM, laundry ? std::vector<Graph>({&Laundry, &Sleep, &Food})
		                                 : std::vector<Graph>({&Sleep, &Food}));
	}
	// The margin is 36 guests either side of 200, about three standard deviations for 600 draws at
	// one in three.
	EXPECT_NEAR(withLaundry / static_cast<double>(Guests), 1.0 / 3.0, 0.06);
}

} // namespace
