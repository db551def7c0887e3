/*
 * Switches a clothing item between its folded look and its unfolded one.
 */
#include "game/world/ResourceSystem/ClothFolding.h"

void ClothFolding::Fold() {
	Show(true);
}

void ClothFolding::Unfold() {
	Show(false);
}

// Each part is checked on its own, so an item without a hanger still switches the other two.
void ClothFolding::Show(bool isFolded) {
	if (auto* o = folded.Get()) o->SetActive(isFolded);
	if (auto* o = unfolded.Get()) o->SetActive(!isFolded);
	if (auto* o = hanger.Get()) o->SetActive(!isFolded);
}

void ClothFolding::FoldItem(Engine::SceneObject& item) {
	if (auto* cloth = item.GetComponent<ClothFolding>()) cloth->Fold();
}

void ClothFolding::UnfoldItem(Engine::SceneObject& item) {
	if (auto* cloth = item.GetComponent<ClothFolding>()) cloth->Unfold();
}
