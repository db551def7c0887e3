#pragma once
// The behaviour graphs of the game's characters, registered by name in the runtime's GraphLibrary.
// Call once per runtime before a scene that uses them is built; names already registered are kept.

#include "engine/graph/GraphAsset.h"

namespace Content {

inline constexpr const char* GuestGraphName = "guest";
inline constexpr const char* SleepGraphName = "sleep";
inline constexpr const char* SleepShortGraphName = "sleep_short";
inline constexpr const char* FinishGraphName = "finish";
inline constexpr const char* ToiletGraphName = "toilet";
inline constexpr const char* LaundryGraphName = "laundry";
inline constexpr const char* BathGraphName = "bath";
inline constexpr const char* FoodGraphName = "food";
inline constexpr const char* ReceptionistGraphName = "receptionist";
inline constexpr const char* CleanerGraphName = "cleaner";
inline constexpr const char* JanitorGraphName = "janitor";
inline constexpr const char* PoliceGraphName = "police";
inline constexpr const char* GuardianGraphName = "guardian";

void RegisterGraphs();

// One builder per graph (each in its own file).
Engine::Graph::GraphAsset BuildGuestGraph();
Engine::Graph::GraphAsset BuildSleepGraph();
Engine::Graph::GraphAsset BuildSleepShortGraph();
Engine::Graph::GraphAsset BuildFinishGraph();
Engine::Graph::GraphAsset BuildToiletGraph();
Engine::Graph::GraphAsset BuildLaundryGraph();
Engine::Graph::GraphAsset BuildBathGraph();
Engine::Graph::GraphAsset BuildFoodGraph();
Engine::Graph::GraphAsset BuildReceptionistGraph();
Engine::Graph::GraphAsset BuildCleanerGraph();
Engine::Graph::GraphAsset BuildJanitorGraph();
Engine::Graph::GraphAsset BuildPoliceGraph();
Engine::Graph::GraphAsset BuildGuardianGraph();

} // namespace Content
