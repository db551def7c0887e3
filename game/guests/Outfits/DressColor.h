#pragma once
// Owns one garment and recolours it: at random from its alternatives (the body-following and the
// rigid renderers draw independently) or with given materials. Nothing to draw from, or nothing
// given, leaves the garment as it is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/Outfits/Cloth.h"

class DressColor : public Engine::Component {
public:
	Cloth cloth;

	void ChangeColor();
	void ChangeColor(const std::vector<Engine::Material>& materials);

private:
	const MaterialList* Draw() const;
	static void Paint(const std::vector<Engine::Handle<Engine::MeshRenderer>>& renderers,
	                  const std::vector<Engine::Material>& materials);
};
