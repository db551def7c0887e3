#pragma once
// One garment: the renderers that draw it and its alternative colourings. A renderer holds one
// material, so a colouring's first material is the one it wears.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

struct MaterialList {
	std::vector<Engine::Material> materials;
};

struct Cloth {
	std::vector<Engine::Handle<Engine::MeshRenderer>> skinnedMeshRenderer; // the body-following parts
	std::vector<Engine::Handle<Engine::MeshRenderer>> meshRenderers;       // rigid parts
	std::vector<MaterialList> alternatives;
};
