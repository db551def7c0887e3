#pragma once
// The site's small effects: confetti over the player on every purchase, a bobbing coin over each
// open purchase zone, dust kicked up by the walking player, bed sheets that smooth out when a bed
// is made and rumple when it is slept in, and the player's limp body for when the police catch them,
// with the stars and notice of the catch. A bed's pillow goes askew with its sheet, a mopped spill
// leaves a wet patch, and shelf tiles swell under the player.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class CleanableObject;
class JoystickController;
class Player;
class PurchaseArea;
class UnlimitedAreaTrigger;

namespace Content {

// Confetti above the player's head, played by "OnConfetti".
void BuildConfetti(Engine::SceneBuildContext& ctx, Player& player);
// "OnConfetti" raised through an event button when the area's purchase completes.
void RaiseConfettiOnPurchase(PurchaseArea& area);
// A gold coin spinning and bobbing over the zone, swelling once as the zone is shown.
void BuildAreaMarker(Engine::SceneBuildContext& ctx, Engine::SceneObject& area);
// A sheet over the top of a bed (a `size` x by z box whose top is at `top`, local to `parent`),
// rumpled while the bed is dirty and smoothed when it is cleaned.
void BuildBedSheet(Engine::SceneObject& parent, CleanableObject& bed, Engine::Vec3 top, Engine::Vec2 size);
// A pillow at the head of a bed (at `at`, local to `parent`), knocked askew while the bed is dirty
// and plumped back into place when it is cleaned.
void BuildBedPillow(Engine::SceneObject& parent, CleanableObject& bed, Engine::Vec3 at);
// Where a spill has just been mopped: a wet patch that dries away and a burst of sparkles, both
// handed out by the effect pool and returning to it by themselves.
void ShowMoppedSplash(Engine::Vec3 at);
// The shelf zone's floor tile swells while the player stands in it, so the player sees the shelf
// serving them.
void SwellWhileStoodOn(UnlimitedAreaTrigger& zone, Engine::Transform& tile);
// Puffs of dust from the walker's feet, two steps a stride, only while it walks.
void BuildStepDust(Engine::SceneBuildContext& ctx, JoystickController& walker);
// The player's body as a ragdoll hinged at the feet, on Player.ragdoll.
void BuildPlayerRagdoll(Engine::SceneBuildContext& ctx, Player& player);
// What a catch shows: stars circling the limp player's head, a short "CAUGHT" fine notice over
// them, and the rig's "OnRevived" as the player stands up, which sends the stars away and kicks up
// dust. After BuildPlayerRagdoll and BuildStepDust.
void BuildCaughtLook(Engine::SceneBuildContext& ctx, Player& player);

} // namespace Content
