#pragma once
// The mower: every blade ("Tree"-tagged shape) it touches is cut. Cutting slows the player a
// little and runs the mower sound, throws a cut effect half the time, and every 20th blade (counted
// across all patches, in memory only) pays a token worth 5.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class GrassCutter : public Engine::Component {
public:
	static constexpr std::string_view CutterTag = "Cutter";
	static constexpr std::string_view TreeTag = "Tree";
	static constexpr float TokenMoney = 5.0f;
	static constexpr float TokenScatter = 250.0f;
	static constexpr float EffectSeconds = 3.0f;

	Engine::Prefab vfx;           // the cut effect; optional
	int grassCountForIncome = 20; // blades per token

	int Count() const { return count; }
	// One blade: slow-down, effect chance, income count, and the blade removed at the frame's end.
	void Cut(Engine::SceneObject& blade);

protected:
	void OnTriggerEnter(Engine::Collider& other) override;

private:
	int count = 0; // blades since the last token
};
