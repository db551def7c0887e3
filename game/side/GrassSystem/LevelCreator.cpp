/*
 * Lays grass strips in a row and moves the cuttable one forward. Start restores the stored count
 * and lays the first strips; AreaCompleted then switches off the current strip, stores the new
 * count, switches on the next and lays another. availableIndex is a position in this run's
 * areaList, while CuttedArea carries on the stored total.
 */
#include "game/side/GrassSystem/LevelCreator.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Assert.h"

using namespace Engine;

void LevelCreator::Start() {
	CHECK_OR_RETURN(!grassMaterials.empty(), "The strip field has no grass materials: " + Object().Name());
	CHECK_OR_RETURN(howManyAreaAtStart >= 2, "The strip field needs at least two strips: " + Object().Name());
	index = CuttedArea = Prefs::GetInt(CuttedAreaKey);
	Transform& root = GetTransform();
	// Runs before the first CreateArea, because new strips join the same root and would be hidden
	// too.
	for (int i = 0; i < root.ChildCount(); ++i)
		root.GetChild(i).GetObject().SetActive(false);
	ready = true;
	for (int i = 0; i < howManyAreaAtStart; ++i)
		CreateArea();
}

void LevelCreator::Update(float) {
	if (Input::GetKeyDown(Key::Y)) CreateArea();
}

void LevelCreator::CreateArea() {
	if (!ready || !areaTemplate.IsValid()) return;
	const int made = static_cast<int>(areaList.size());
	// The third strip has made = 2, so with the default offset it lies 2 * 25 = 50 along Z from
	// the root.
	const Vec3 at = GetTransform().Position() + Vec3{0, 0, creatingOffsetZ * static_cast<float>(made)};
	SceneObject* strip = Instantiate(areaTemplate, at, Quat::Identity(), &GetTransform()).Get();
	if (!strip) return;
	if (strip->GetTransform().ChildCount() > 0) {
		SceneObject& look = strip->GetTransform().GetChild(0).GetObject();
		const auto materials = static_cast<int>(grassMaterials.size());
		// With 7 strips cleared in earlier runs and 3 materials, this run's second strip takes (7
		// + 1) % 3 = 2.
		if (auto* renderer = look.GetComponent<MeshRenderer>())
			renderer->material = grassMaterials[static_cast<size_t>((index + made) % materials)];
		look.SetActive(true);
	}
	areaList.push_back(strip->GetHandle());
	if (areaList.size() == 1) SetStripShapes(0, true);
}

void LevelCreator::AreaCompleted() {
	if (!ready) return;
	SetStripShapes(static_cast<size_t>(availableIndex), false);
	CuttedArea += 1;
	availableIndex += 1;
	Prefs::SetInt(CuttedAreaKey, CuttedArea);
	// The next strip already exists here, since Start demands at least two and each completion
	// adds one.
	SetStripShapes(static_cast<size_t>(availableIndex), true);
	CreateArea();
}

void LevelCreator::SetStripShapes(size_t strip, bool on) const {
	if (strip >= areaList.size()) return;
	SceneObject* o = areaList[strip].Get();
	if (!o || o->GetTransform().ChildCount() == 0) return;
	SceneObject& look = o->GetTransform().GetChild(0).GetObject();
	if (auto* box = look.GetComponent<BoxCollider>()) box->SetEnabled(on);
	if (auto* mesh = look.GetComponent<MeshCollider>()) mesh->SetEnabled(on);
}
