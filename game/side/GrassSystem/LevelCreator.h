#pragma once
// An endless field of grass strips laid one after another along Z: two at the start, and one more
// beyond each strip cleared, so one always waits past the one being cut. Only the first strip not
// yet cleared takes contacts. Strip colours run on from the stored count of strips cleared, so the
// field goes on where the last run stopped.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

class LevelCreator : public Engine::Component {
public:
	static constexpr std::string_view CuttedAreaKey = "CuttedArea";

	std::vector<Engine::Material> grassMaterials; // at least one
	float creatingOffsetZ = 25.0f;
	int howManyAreaAtStart = 2;  // at least 2
	Engine::Prefab areaTemplate; // its first child: a mesh renderer and box and mesh shapes
	std::vector<Engine::Handle<Engine::SceneObject>> areaList;
	int index = 0;      // strips cleared before this run
	int CuttedArea = 0; // strips cleared so far
	int availableIndex = 0;

	void CreateArea();
	void AreaCompleted();

protected:
	void Start() override;
	void Update(float deltaTime) override;

private:
	void SetStripShapes(size_t strip, bool on) const;
	bool ready = false;
};
