#pragma once
// A patch of ground with trees drawn on it: each tree instance sits at a position normalised 0..1
// across the terrain's size from the terrain's corner (its object's position). Clearing a tree
// blanks its instance (all zero) so the other indices stay valid; a blank instance draws nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

struct TreeInstance {
	Engine::Vec3 position; // normalised 0..1 across the terrain
	float widthScale = 0.0f;
	float heightScale = 0.0f;
	float rotation = 0.0f;
	Engine::Color color{0, 0, 0, 0};
	int prototypeIndex = 0;

	bool IsBlank() const { return widthScale == 0.0f && heightScale == 0.0f; }
};

class TreeTerrain : public Engine::Component {
public:
	Engine::Vec3 size{10, 10, 10}; // metres along x, y, z

	const std::vector<TreeInstance>& TreeInstances() const { return treeInstances; }
	void SetTreeInstances(std::vector<TreeInstance> instances);
	Engine::Vec3 WorldPosition(const TreeInstance& tree) const;

protected:
	void Start() override { Draw(); }

private:
	void Draw(); // one trunk and crown per live instance, under a "Trees" child

	std::vector<TreeInstance> treeInstances;
	Engine::Handle<Engine::SceneObject> drawn;
};
