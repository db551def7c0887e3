#include "game/side/GrassSystem/DestroyableTree.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/side/GrassSystem/TreeCreator.h"
#include "game/side/GrassSystem/TreeTerrain.h"

using namespace Engine;

void DestroyableTree::Blank() {
	TreeCreator* grove = creator.Get();
	TreeTerrain* terrain = grove ? grove->te.Get() : nullptr;
	if (!terrain) return;
	std::vector<TreeInstance> trees = terrain->TreeInstances();
	if (terrainIndex < 0 || static_cast<size_t>(terrainIndex) >= trees.size()) return;
	trees[static_cast<size_t>(terrainIndex)] = TreeInstance{};
	terrain->SetTreeInstances(std::move(trees));
}

void DestroyableTree::Delete() {
	Blank();
	if (TreeCreator* grove = creator.Get()) grove->TreeCutted(Object());
	Destroy(Object());
}
