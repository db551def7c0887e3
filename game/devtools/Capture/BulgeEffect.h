#pragma once
// Bulges running down a rope, like a drip through a hose: each bulge swells the particles around a
// point that steps along the rope; A (with isCpi) starts and stops a stream of them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/util/Curve.h"
#include "game/devtools/Capture/Rope.h"

class BulgeEffect : public Engine::Component {
public:
	Engine::Handle<Rope> rope;
	float delay = 0;
	float defaultRadius = 1;
	float bulgeScale = 1.2f;
	float bumpRadius = 1.2f;
	Engine::AnimationCurve curve;
	bool isCpi = false;
	bool isDripping = false;

	void StopBulgeEffect();
	void CreateBulgeEffect(float rate);
	void BulgeEffects(); // one bulge

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("BulgeEffects", &BulgeEffect::BulgeEffects))

protected:
	void Start() override;
	void Update(float dt) override;
	void OnDestroy() override;

private:
	Engine::Routine Bulge();
	void Swell(Rope& rope, int particle, int centre);
};
