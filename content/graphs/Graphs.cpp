#include "content/graphs/Graphs.h"

#include "engine/graph/GraphLibrary.h"

namespace Content {

void RegisterGraphs() {
	using Engine::Graph::GraphLibrary;
	const struct {
		const char* name;
		GraphLibrary::BuildFunction build;
	} graphs[] = {
	    {SleepGraphName, &BuildSleepGraph},     {SleepShortGraphName, &BuildSleepShortGraph},
	    {FinishGraphName, &BuildFinishGraph},   {ToiletGraphName, &BuildToiletGraph},
	    {LaundryGraphName, &BuildLaundryGraph}, {BathGraphName, &BuildBathGraph},
	    {FoodGraphName, &BuildFoodGraph},       {GuestGraphName, &BuildGuestGraph},
	    {PoliceGraphName, &BuildPoliceGraph},
	};
	for (const auto& graph : graphs)
		if (!GraphLibrary::Has(graph.name)) GraphLibrary::Register(graph.name, graph.build);
}

} // namespace Content
