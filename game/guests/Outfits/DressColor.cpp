/*
 * Recolours a garment by writing a material into its live renderers. One overload draws a
 * colouring for each renderer group, the other paints both groups with the caller's list, and both
 * end in Paint.
 */
#include "game/guests/Outfits/DressColor.h"

#include "game/guests/Outfits/OutfitRng.h"

using namespace Engine;

void DressColor::ChangeColor() {
	// A group without renderers is skipped before drawing, so it takes no number from the shared
	// outfit generator.
	if (!cloth.skinnedMeshRenderer.empty())
		if (const MaterialList* drawn = Draw()) Paint(cloth.skinnedMeshRenderer, drawn->materials);
	if (!cloth.meshRenderers.empty())
		if (const MaterialList* drawn = Draw()) Paint(cloth.meshRenderers, drawn->materials);
}

void DressColor::ChangeColor(const std::vector<Material>& materials) {
	Paint(cloth.skinnedMeshRenderer, materials);
	Paint(cloth.meshRenderers, materials);
}

const MaterialList* DressColor::Draw() const {
	if (cloth.alternatives.empty()) return nullptr;
	// The result points into cloth.alternatives, so it must be used before that vector changes.
	return &cloth.alternatives[static_cast<size_t>(
	    OutfitRng().Range(0, static_cast<int>(cloth.alternatives.size())))];
}

void DressColor::Paint(const std::vector<Handle<MeshRenderer>>& renderers,
                       const std::vector<Material>& materials) {
	if (materials.empty()) return;
	for (const auto& handle : renderers)
		if (MeshRenderer* renderer = handle.Get()) renderer->material = materials.front();
}
