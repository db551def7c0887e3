/*
 * Passes a table of graph names and builder functions to the GraphLibrary one row at a time, after
 * the converters are set up.
 */
#include "content/graphs/Graphs.h"

#include "engine/graph/GraphLibrary.h"
#include "game/guests/Staff/CustomConverters.h"

namespace Content {

void RegisterGraphs() {
	using Engine::Graph::GraphLibrary;
	// BuildGuestGraph nests only the need graphs the library already has, so their rows must stay
	// ahead of the guest row.
	const struct {
		const char* name;
		GraphLibrary::BuildFunction build;
	} graphs[] = {
	    {SleepGraphName, &BuildSleepGraph},
	    {SleepShortGraphName, &BuildSleepShortGraph},
	    {FinishGraphName, &BuildFinishGraph},
	    {ToiletGraphName, &BuildToiletGraph},
	    {LaundryGraphName, &BuildLaundryGraph},
	    {BathGraphName, &BuildBathGraph},
	    {FoodGraphName, &BuildFoodGraph},
	    {GuestGraphName, &BuildGuestGraph},
	    {ReceptionistGraphName, &BuildReceptionistGraph},
	    {CleanerGraphName, &BuildCleanerGraph},
	    {JanitorGraphName, &BuildJanitorGraph},
	    {PoliceGraphName, &BuildPoliceGraph},
	    {GuardianGraphName, &BuildGuardianGraph},
	};
	// Graph parameters bound to scene objects read their positions.
	CustomConverters::Init();
	// The Has test lets a second call pass over names already there.
	for (const auto& graph : graphs)
		if (!GraphLibrary::Has(graph.name)) GraphLibrary::Register(graph.name, graph.build);
}

} // namespace Content
