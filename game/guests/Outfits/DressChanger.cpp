/*
 * Switches a character's outfit by hiding whole lists of models and then showing one index from
 * each. ChangeDress draws the indices and AttachDress takes one from a mapping; both store them,
 * so the last choice outlives a DressNaked. Colour changes go through Slot, which turns a colour
 * type into a position in dressColors.
 */
#include "game/guests/Outfits/DressChanger.h"

#include "engine/core/SceneObject.h"
#include "game/guests/Outfits/DressColor.h"
#include "game/guests/Outfits/OutfitRng.h"

using namespace Engine;

void DressChanger::DisableList(const List& list) {
	for (const auto& handle : list)
		if (SceneObject* o = handle.Get()) o->SetActive(false);
}

void DressChanger::DressNaked() {
	DisableList(upDresses);
	DisableList(downDresses);
}

void DressChanger::ChangeDress() {
	DisableList(hairs);
	DressNaked();
	hairIndex = Draw(hairs);
	upDressIndex = Draw(upDresses);
	downDressIndex = Draw(downDresses);
	Show(hairs, hairIndex);
	Show(upDresses, upDressIndex);
	Show(downDresses, downDressIndex);
}

void DressChanger::AttachDress(const ResourceSO& resourceSO) {
	const ResourceToDress* mapping = MappingFor(resourceSO);
	if (!mapping) return; // nothing this item dresses: the outfit stays as it is
	// Both lists are hidden although a mapping replaces at most one index; the other half comes
	// back from its stored index. With upDressIndex 2 and a mapping of dressIndex 2, index 4, top
	// 2 returns beside bottom 4.
	DressNaked();
	if (mapping->dressIndex == 2)
		downDressIndex = mapping->index;
	else if (mapping->dressIndex == 1)
		upDressIndex = mapping->index;
	else if (mapping->dressIndex == 0)
		hairIndex = mapping->index;
	if (DressColor* slot = Slot(mapping->dressColorType)) slot->ChangeColor(mapping->materials);
	// Hair is only recorded: the hair model stays as it is.
	Show(upDresses, upDressIndex);
	Show(downDresses, downDressIndex);
}

void DressChanger::ChangeColorAll() {
	for (const auto& handle : dressColors)
		if (DressColor* slot = handle.Get()) slot->ChangeColor();
}

void DressChanger::ChangeColorBy(DressColorType dressColorType) {
	if (DressColor* slot = Slot(dressColorType)) slot->ChangeColor();
}

const ResourceToDress* DressChanger::MappingFor(const ResourceSO& resourceSO) const {
	// Matches by address, not by content, and the first entry wins if an item is listed twice.
	for (const ResourceToDress& mapping : resourceToDresses)
		if (mapping.resourceSO == &resourceSO) return &mapping;
	return nullptr;
}

DressColor* DressChanger::Slot(DressColorType type) const {
	const auto index = static_cast<size_t>(type);
	return index < dressColors.size() ? dressColors[index].Get() : nullptr;
}

int DressChanger::Draw(const List& list) {
	// The upper bound is exclusive: three entries give 0, 1 or 2. An empty list gives 0, which
	// Show then rejects as out of range.
	return list.empty() ? 0 : OutfitRng().Range(0, static_cast<int>(list.size()));
}

void DressChanger::Show(const List& list, int index) {
	if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
	if (SceneObject* o = list[static_cast<size_t>(index)].Get()) o->SetActive(true);
}
