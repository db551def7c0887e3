#pragma once
// The root of a patch's blades (each direct child one blade tagged "Tree"). The blades grow up at
// the start and can be cut only while the player holds the mower: their shapes follow the mower's
// taking and giving back. Every change of the blade count is announced with the blades left.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GrassCounter : public Engine::Component {
public:
	static constexpr float GrowSeconds = 0.5f;
	static constexpr float GrowDelayMin = 0.1f;
	static constexpr float GrowDelayMax = 0.5f;

	Engine::Event<int> OnGrassCountChanged; // blades left
	int grassCount = 0;

	void SetBladesCuttable(bool cuttable);
	void EnableBlades() { SetBladesCuttable(true); }
	void DisableBlades() { SetBladesCuttable(false); }

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTransformChildrenChanged() override;
};
