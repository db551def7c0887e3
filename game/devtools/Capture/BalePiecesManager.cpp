/*
 * Start gathers the rigidbodies under this object and shrinks them away; a burst scales them back
 * up and pushes them along the object's up axis. Both go through the handles in rigs, which are
 * checked at each use because a piece may be gone.
 */
#include "game/devtools/Capture/BalePiecesManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

void BalePiecesManager::Start() {
	rigs.clear();
	for (Engine::Rigidbody* body : GetObject().GetComponentsInChildren<Engine::Rigidbody>())
		rigs.push_back(Engine::HandleOf(*body));
	const auto& children = GetTransform().Children();
	// Must be read before ScaleDown starts shrinking; this one child's scale is later given to
	// each piece.
	if (!children.empty()) firstScaleOfBalePiece = children.front()->LocalScale();
	ScaleDown();
}

void BalePiecesManager::Update(float) {
	if (Engine::Input::GetKeyDown(Engine::Key::P) || Engine::Input::GetKey(Engine::Key::O))
		AddForceToChild(2, 5);
}

void BalePiecesManager::ScaleDown() {
	for (const auto& h : rigs) {
		Engine::Rigidbody* body = h.Get();
		if (!body) continue;
		// With finishDelay at 1 the shrink takes 0.1 s. The handle is captured, not the pointer,
		// as the piece may go before it ends.
		Engine::Tw::DOScale(body->GetTransform(), 0.0f, finishDelay * 0.1f).OnComplete([h] {
			Engine::Rigidbody* b = h.Get();
			if (!b) return;
			b->GetObject().SetActive(false);
			Engine::Vec3 local = b->GetTransform().LocalPosition();
			local.y = -0.15f;
			b->GetTransform().SetLocalPosition(local);
			// Cleared so that old motion does not carry into the next burst.
			b->velocity = {};
			b->angularVelocity = {};
		});
	}
}

void BalePiecesManager::ScaleUp() {
	for (const auto& h : rigs)
		if (Engine::Rigidbody* body = h.Get()) {
			body->GetObject().SetActive(true);
			Engine::Tw::DOScale(body->GetTransform(), firstScaleOfBalePiece, 0.01f);
		}
}

void BalePiecesManager::AddForceToChild(float delay, float forceSpeed) {
	if (rigs.empty()) {
		Engine::Log::Info("BalePiecesManager: no pieces to burst");
		return;
	}
	ScaleUp();
	const Engine::Vec3 up = GetTransform().Up();
	// A forceSpeed of 5 draws 3 to 7 per piece; a 0.02 s frame makes that 0.06 to 0.14.
	for (const auto& h : rigs)
		if (Engine::Rigidbody* body = h.Get())
			body->AddForce(up * Engine::Time::DeltaTime() *
			               Engine::Random::Range(forceSpeed - 2, forceSpeed + 2));
	finishDelay = delay;
}
