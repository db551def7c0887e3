#include "game/side/GrassSystem/TreeCreator.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Log.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/side/GrassSystem/DestroyableTree.h"
#include "game/side/GrassSystem/GrassCutter.h"
#include "game/side/GrassSystem/GrassPreset.h"
#include "game/side/GrassSystem/TreeTerrain.h"

using namespace Engine;

void TreeCreator::Start() {
	TreeTerrain* terrain = te.Get();
	if (!terrain || !capsuleObj.IsValid()) return;
	const std::vector<TreeInstance>& trees = terrain->TreeInstances();
	for (size_t i = 0; i < trees.size(); ++i) {
		SceneObject* proxy = Instantiate(capsuleObj, GetTransform().Position(), Quat::Identity()).Get();
		if (!proxy) continue;
		auto& tree = proxy->AddComponent<DestroyableTree>();
		tree.terrainIndex = static_cast<int>(i);
		tree.creator = HandleOf(*this);
		proxy->GetTransform().SetPosition(terrain->WorldPosition(trees[i]));
		proxy->SetTag(std::string(GrassCutter::TreeTag));
		proxy->GetTransform().SetParent(&terrain->GetTransform(), true);
		if (auto* look = proxy->GetComponent<MeshRenderer>()) look->SetEnabled(false);
		activeTrees.push_back(proxy->GetHandle());
	}
}

void TreeCreator::OnTriggerEnter(Collider& other) {
	if (other.CompareTag(GrassCutter::TreeTag)) TreeCutted(other.Object());
}

void TreeCreator::TreeCutted(SceneObject& tree) {
	const Handle<SceneObject> h = tree.GetHandle();
	std::erase_if(activeTrees, [&](const Handle<SceneObject>& t) { return !t.IsAlive() || t == h; });
	if (activeTrees.empty()) AllTreesCutted();
}

void TreeCreator::AllTreesCutted() {
	Log::Info(AllClearLine);
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(GrassPreset::CutGrassStep);
}

bool TreeCreator::SendsMiniTaskStep(std::string_view key) const {
	return key == GrassPreset::CutGrassStep;
}
