#pragma once
// Builders for the player and the work stations of the site: placement and wiring only. Every
// station is drawn with primitive meshes in the colours of the content plan.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class CleanableObject;
class CleanObjectTrigger;
class LaundryMachine;
class Machine;
class Player;
class ResourceSO;
class Tray;
namespace TamrokGame::LayoutSystem {
class LayoutGroup3D;
}

namespace Content {

// The player at `spawn`: blue capsule, bag (capacity 10) with its HUD, carried stack (capacity 3
// plus the Hands upgrade, items 0.25 m apart in a column), joystick mover at the upgraded speed,
// work speed from its upgrade, savers for the bag and the stack, and an uncollectable paying note;
// tagged "Player".
Player& BuildPlayer(Engine::SceneBuildContext& ctx, Engine::Vec3 spawn);
// Puts a saver on the pile of every note spawner built so far, so notes left lying survive a
// relaunch. Call once the scene's spawners have their piles and note templates.
void KeepMoneyPiles(Engine::SceneBuildContext& ctx);
// A floor zone: a 2 × 0.2 × 2 trigger box drawn as a flat tile.
Engine::SceneObject& BuildZone(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at,
                               Engine::Color color, Engine::Transform* parent = nullptr);
// A tray table holding up to `capacity` items of the given kinds, laid out in a 3-wide grid; T is
// the tray's kind (a plain tray, a clothes rail, a shop stand).
template <class T = Tray>
T& BuildTray(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at, int capacity,
             std::vector<const ResourceSO*> filters, Engine::Transform* parent = nullptr);
// A flat grid under `parent`: `columns` along X, `rows` along Z, each cell `element`, further
// items stacking in layers. Where notes or goods are laid out on a counter.
TamrokGame::LayoutSystem::LayoutGroup3D& BuildGrid(Engine::SceneObject& parent, std::string name,
                                                   Engine::Vec3 local, Engine::Vec3 element, int columns = 3,
                                                   int rows = 4);
// The hold-to-clean zone of `cleanable` on `zoneObject`: a trigger box of `box`, a yellow floor
// marker `marker` wide and the cleaning bar (`bar` wide and high) at `barAt`. The zone starts hidden.
CleanObjectTrigger& BuildCleanZone(Engine::SceneBuildContext& ctx, Engine::SceneObject& zoneObject,
                                   CleanableObject& cleanable, Engine::Vec3 box, float marker,
                                   Engine::Vec3 barAt, Engine::Vec2 bar);
// A money pile: a low table under `pile` sized to a `columns` × `rows` grid of notes on its top,
// further notes stacking in layers. Returns the notes' layout (the pile's child "Notes").
TamrokGame::LayoutSystem::LayoutGroup3D& BuildMoneyTable(Engine::SceneBuildContext& ctx,
                                                         Engine::SceneObject& pile, int columns, int rows);
// A crate zone handing out `kind`.
Engine::SceneObject& BuildCrate(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at,
                                const ResourceSO* kind, Engine::Transform* parent = nullptr);
// A machine body between its input and output trays, each with the zone that feeds or empties it.
template <class M>
M& BuildMachine(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at, Tray& input, Tray& output,
                Engine::Transform* parent = nullptr);
// A banknote worth `money` (before the income upgrade): a green slip that the player collects by
// touching it.
Engine::Prefab NotePrefab(float money);
// An object of the scene being built, found by name whether shown or hidden; null when none.
Engine::SceneObject* FindBuilt(Engine::SceneBuildContext& ctx, std::string_view name);
// The put zone in front of a tray and the take zone in front of another.
void BuildTrayZones(Engine::SceneBuildContext& ctx, Tray& input, Tray& output,
                    Engine::Transform* parent = nullptr);

} // namespace Content
