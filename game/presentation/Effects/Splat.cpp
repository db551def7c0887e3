/*
 * Awake builds one sequence that waits, shrinks and releases the decal, and OnEnable replays it
 * for each hand-out.
 */
#include "game/presentation/Effects/Splat.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/Effects/EffectPool.h"

using namespace Engine;

void Splat::Awake() {
	if (auto* r = GetObject().GetComponentInChildren<MeshRenderer>(true)) spriteRenderer = HandleOf(*r);
	scale = GetTransform().LocalScale();
	const Handle<SceneObject> self = GetObject().GetHandle();
	const Handle<Transform> t = HandleOf(GetTransform());
	const Vec3 rest = scale;
	seq = Tw::NewSequence();
	// The lifetime is read here once; changing it after Awake does not alter the wait.
	seq.AppendInterval(lifetime);
	seq.Append(Tw::DOScale(GetTransform(), 0.0f, ShrinkSeconds));
	seq.AppendCallback([self, t, rest] {
		if (t) t->SetLocalScale(rest);
		if (SceneObject* o = self.Get()) EffectPool::Release(*o);
	});
	// Without auto-kill the finished sequence survives for Restart, and the pause leaves starting
	// it to OnEnable.
	seq.SetAutoKill(false).Pause();
}

void Splat::OnEnable() {
	Transform& t = GetTransform();
	t.SetLocalRotation(t.LocalRotation() *
	                   Quat::AngleAxis(static_cast<float>(Random::Range(0, 360)), Vec3::Up()));
	// Undoes a shrink that was cut short, so the decal starts at full size.
	t.SetLocalScale(scale);
	seq.Restart();
}

void Splat::SetColor(Color color) {
	if (MeshRenderer* r = spriteRenderer.Get()) r->material.color = color;
}

void Splat::OnDestroy() {
	seq.Kill();
}
