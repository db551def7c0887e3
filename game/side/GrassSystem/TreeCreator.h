#pragma once
// A grove the mower can clear: at its start it lays a hidden "Tree"-tagged stand-in over every tree
// of its terrain, which the mower cuts like grass blades. Once none is left, the grove is clear: a
// "CutGrass" step.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

class TreeTerrain;

class TreeCreator : public Engine::Component, public IMiniTaskStation {
public:
	static constexpr std::string_view AllClearLine = "All Clear";

	Engine::Prefab capsuleObj; // the stand-in: a mesh renderer and a collision shape
	std::vector<Engine::Handle<Engine::SceneObject>> activeTrees;
	Engine::Handle<TreeTerrain> te;

	void TreeCutted(Engine::SceneObject& tree);
	void AllTreesCutted();
	// Each felled tree counts a cut lawn toward the mini-task chain.
	bool SendsMiniTaskStep(std::string_view key) const override;

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;
};
