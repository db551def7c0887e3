/*
 * Grows a patch's blades, counts those left and switches their colliders with the mower. The count
 * is the number of direct children of the root, so a removed blade is noticed through the
 * children-changed message, which passes the new count to listeners such as GrassPreset.
 */
#include "game/side/GrassSystem/GrassCounter.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/world/Player.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void GrassCounter::Start() {
	Transform& root = GetTransform();
	grassCount = root.ChildCount();
	for (int i = 0; i < grassCount; ++i) {
		Transform& blade = root.GetChild(i);
		SceneObject& linked = blade.GetObject();
		// The target height is the blade's own x scale: a blade 0.8 wide grows 0.8 high, after a
		// random wait.
		Tw::DOScaleY(blade, blade.LocalScale().x, GrowSeconds)
		    .SetDelay(Random::Range(GrowDelayMin, GrowDelayMax))
		    .SetLink(linked);
		Tw::DORotate(blade, {0, Random::Range(0.0f, 360.0f), 0}, GrowSeconds).SetLink(linked);
	}
	// A mower taken before this patch began listening sent its event too early, so the player's
	// hand is checked here.
	if (auto* player = Player::TryInstance(); player && player->grassCutter.Get()) SetBladesCuttable(true);
}

void GrassCounter::OnEnable() {
	EventManager::StartListening(Player::OnGrassCutterTaken, *this, &GrassCounter::EnableBlades);
	EventManager::StartListening(Player::OnGrassCutterGiven, *this, &GrassCounter::DisableBlades);
}

void GrassCounter::OnDisable() {
	EventManager::StopListening(Player::OnGrassCutterTaken, *this, &GrassCounter::EnableBlades);
	EventManager::StopListening(Player::OnGrassCutterGiven, *this, &GrassCounter::DisableBlades);
}

void GrassCounter::OnTransformChildrenChanged() {
	grassCount = GetTransform().ChildCount();
	OnGrassCountChanged.Invoke(grassCount);
}

void GrassCounter::SetBladesCuttable(bool cuttable) {
	Transform& root = GetTransform();
	for (int i = 0; i < root.ChildCount(); ++i)
		if (auto* shape = root.GetChild(i).GetObject().GetComponent<Collider>()) shape->SetEnabled(cuttable);
}
