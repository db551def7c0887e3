#pragma once
// The lodging pieces the tutorial's practice lot and level 1 both build: a guest's body, a
// trailer's shell with its two sleeping places, its cleanable bed and rug, the reception's queue
// and desk.
// Each scene adds what only it has (level 1 dresses its guests and stains its furniture).

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
}
class CleanableObject;
class Customer;
class DeskTrigger;
class Line;
class Room;

namespace Content {

// A guest on `root`: a walker (4 m/s), a touch zone, the guest graph (off until the Customer starts
// it half a second in), a capsule look of `colour`, a hand point and the Customer wired to them.
// `dress`, when set, runs on the root and the look before the hand point is made.
Customer&
BuildGuestBody(Engine::SceneObject& root, Engine::Color colour,
               const std::function<void(Engine::SceneObject& root, Engine::SceneObject& look)>& dress);

// A trailer `name` at `at`, tagged "Room": its 6 m floor and the Room with its two sleeping places.
Room& BuildTrailerShell(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at);

// A bed or rug with its 1 s cleaning zone in front of it: a floor marker that grows while someone
// cleans and a bar filling with the cleaning. `stained` adds brown stains on top while it is dirty.
CleanableObject& BuildRoomCleanable(Engine::SceneBuildContext& ctx, Engine::SceneObject& trailer,
                                    std::string name, Engine::Vec3 local, Engine::Vec3 size,
                                    Engine::Color color, bool stained);

// The guests' queue "ReceptionLine" at `at`: three places 1.2 m apart, heading south.
Line& BuildReceptionLine(Engine::SceneBuildContext& ctx, Engine::Vec3 at);

// The check-in desk "Desk" at `at` serving `line`: the counter, the zone the player stands in with
// its marker and check-in bar, and the CashSpawner with its pile "DeskPile" lying on the counter.
DeskTrigger& BuildReceptionDesk(Engine::SceneBuildContext& ctx, Line& line, Engine::Vec3 at);

} // namespace Content
