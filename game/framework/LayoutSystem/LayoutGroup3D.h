#pragma once
// Arranges the children of an object in a row, a flat grid, a three-axis block or an arc, all of one
// common size, and answers where the next child would go, so an item or a banknote can fly to its
// future slot before it is parented and the layout is rebuilt. Trays, machine outputs, money piles
// and the selling zone use it. Fields keep the designers' PascalCase names.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/framework/LayoutSystem/Layout3D.h"

namespace TamrokGame::LayoutSystem {

enum class LayoutStyle { Linear = 0, Grid = 1, Euclidean = 2, Radial = 3 };
enum class LayoutAxis2D { X = 0, Y = 1 };

class LayoutGroup3D : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::Transform>> LayoutElements; // found by the last rebuild
	Engine::Vec3 ElementDimensions{1, 1, 1};
	float Spacing = 0.0f;
	LayoutStyle Style = LayoutStyle::Linear;
	int GridConstraintCount = 0;      // Grid: columns per row; Euclidean: along the primary axis
	int SecondaryConstraintCount = 0; // Euclidean: rows along the secondary axis
	float MaxArcAngle = 0.0f;         // degrees
	float Radius = 0.0f;
	float StartAngleOffset = 0.0f; // degrees
	bool AlignToRadius = false;
	LayoutAxis3D LayoutAxis = LayoutAxis3D::X;
	LayoutAxis3D SecondaryLayoutAxis = LayoutAxis3D::X;
	LayoutAxis2D GridLayoutAxis = LayoutAxis2D::X;
	std::vector<Engine::Quat> ElementRotations;
	Engine::Vec3 StartPositionOffset;
	Engine::Vec3 SecondaryPositionOffset;
	Engine::Vec3 ElementDefaultRotation; // degrees
	float SpiralFactor = 0.0f;
	bool alignToCenter = false;

	void RebuildLayout();
	void PopulateElementsFromChildren();
	void LinearLayout();
	void GridLayout();
	void EuclideanLayout();
	void RadialLayout();

	// Where an element with this index would sit, in world-scaled units (without StartPositionOffset).
	Engine::Vec3 GetNextOffset(int elementIndex) const;
	// StartPositionOffset + the slot the next child will take.
	Engine::Vec3 GetNextOffset() const;
	// StartPositionOffset + the slot of the last active child.
	Engine::Vec3 GetCurrentOffset() const;
	Engine::Vec3 GetNextPosition() const;
	Engine::Vec3 GetNextRadialPosition(int elementIndex) const;
	Engine::Vec3 GetNextRotation() const { return ElementDefaultRotation; }

	// Destroys every child (the last first), empties both lists, then rebuilds.
	void Clear();
	bool HasChildCountChanged() const;
	void RecordRotations();
	void RestoreRotations();

	void OnValidate() override { RebuildLayout(); }

private:
	bool listsMade = false;
	std::vector<Engine::Transform*> ActiveElements() const;
	Engine::Vec3 EuclideanCoordinates(int e) const;
};

} // namespace TamrokGame::LayoutSystem
