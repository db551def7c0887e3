#pragma once
// A car's paint: at its first frame the body's renderer takes a random one of the clean paints.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class CarInfo : public Engine::Component {
public:
	bool randomMaterialAtStart = true;
	std::vector<Engine::Material> cleanMaterials;

protected:
	void Start() override;
};
