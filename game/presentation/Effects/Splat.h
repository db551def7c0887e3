#pragma once
// A ground decal (a spill, a footprint) that lies for `lifetime` seconds, shrinks away in half a
// second and goes back to its pool at its own size. Each hand-out turns it by a random whole angle
// and starts the wait afresh, even when it was still shrinking. One sequence serves its whole life.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"

class Splat : public Engine::Component {
public:
	static constexpr float ShrinkSeconds = 0.5f;

	float lifetime = 5.0f;                               // seconds, >= 0
	Engine::Handle<Engine::MeshRenderer> spriteRenderer; // taken from the children when created

	void SetColor(Engine::Color color); // tints the decal when it has one

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDestroy() override;

private:
	Engine::Tw::Sequence seq;
	Engine::Vec3 scale; // the size it was made at
};
