/*
 * Turns trigger contact with a tagged blade into a cut, with its side effects first and the
 * blade's removal last.
 */
#include "game/side/GrassSystem/GrassCutter.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/side/GrassSystem/DestroyableTree.h"
#include "game/world/Player.h"

using namespace Engine;

void GrassCutter::OnTriggerEnter(Collider& other) {
	if (!other.CompareTag(TreeTag)) return;
	Cut(other.Object());
}

void GrassCutter::Cut(SceneObject& blade) {
	if (auto* player = Player::TryInstance())
		if (auto* mover = player->joystickController.Get()) mover->OnGrass();
	const Vec3 at = blade.GetTransform().Position();
	if (Random::Range(0, 2) == 0 && vfx.IsValid())
		if (SceneObject* effect = Instantiate(vfx, at, Quat::Identity()).Get())
			Destroy(*effect, EffectSeconds);
	// With 20 blades per token, the 20th raises count from 19 to 20, pays and restarts it at 0.
	if (++count >= grassCountForIncome) {
		count = 0;
		if (auto* popper = MoneyPopper::TryInstance()) popper->Spawn(1, TokenMoney, at, TokenScatter);
	}
	if (auto* tree = blade.GetComponent<DestroyableTree>())
		tree->Delete();
	else
		Destroy(blade);
}
