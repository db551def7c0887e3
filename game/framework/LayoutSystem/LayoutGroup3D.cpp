/*
 * Places the children of an object in a line, a grid, a three-axis block or an arc, and estimates
 * where the next one would go. RebuildLayout gathers the handles and runs the pass for Style,
 * while the GetNext methods compute offsets without moving anything, so a change to a pass may
 * need a matching change there. The linear pass closes the gaps of inactive children; the other
 * three keep a slot for each listed child. Recorded rotations are paired with the elements by
 * index.
 */
#include "game/framework/LayoutSystem/LayoutGroup3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace TamrokGame::LayoutSystem {

using Engine::Vec3;

namespace {
int AxisIndex(LayoutAxis3D a) {
	return static_cast<int>(a);
}
// Constraint counts serve as divisors, so 0 or less must not get through.
int AtLeastOne(int n) {
	return std::max(1, n);
}
} // namespace

void LayoutGroup3D::RebuildLayout() {
	PopulateElementsFromChildren();
	switch (Style) {
	case LayoutStyle::Linear:
		LinearLayout();
		break;
	case LayoutStyle::Grid:
		GridLayout();
		break;
	case LayoutStyle::Euclidean:
		EuclideanLayout();
		break;
	case LayoutStyle::Radial:
		RadialLayout();
		break;
	}
}

void LayoutGroup3D::PopulateElementsFromChildren() {
	// Until this is set, HasChildCountChanged reports false and the rotation methods do nothing.
	listsMade = true;
	LayoutElements.clear();
	for (Engine::Transform* child : GetTransform().Children())
		LayoutElements.emplace_back(child);
}

std::vector<Engine::Transform*> LayoutGroup3D::ActiveElements() const {
	// Raw pointers, meant for use within one pass; the handles in LayoutElements are what may be
	// kept.
	std::vector<Engine::Transform*> out;
	for (const auto& h : LayoutElements)
		if (Engine::Transform* t = h.Get(); t && t->GetObject().ActiveSelf()) out.push_back(t);
	return out;
}

void LayoutGroup3D::LinearLayout() {
	auto elements = ActiveElements();
	const int a = AxisIndex(LayoutAxis);
	const float n = static_cast<float>(elements.size());
	for (size_t i = 0; i < elements.size(); ++i) {
		// Centring shifts the indices by half the last one: three elements get −1, 0 and 1, four
		// run from −1.5 to 1.5.
		float f = alignToCenter ? static_cast<float>(i) - (n - 1.0f) / 2.0f : static_cast<float>(i);
		Vec3 p;
		p[a] = f * (ElementDimensions[a] + Spacing);
		elements[i]->SetLocalRotation(Engine::Quat::Euler(ElementDefaultRotation));
		elements[i]->SetLocalPosition(p + StartPositionOffset);
	}
}

void LayoutGroup3D::GridLayout() {
	const int c = AtLeastOne(GridConstraintCount);
	for (size_t e = 0; e < LayoutElements.size(); ++e) {
		Engine::Transform* t = LayoutElements[e].Get();
		if (!t) continue;
		// Row and column come from the position in the whole list, so an inactive or vanished
		// child leaves its cell empty. With c = 3, element 7 is in row 2, column 1. Unlike the
		// linear pass, this one leaves rotations alone.
		float r = static_cast<float>(static_cast<int>(e) / c);
		float j = static_cast<float>(static_cast<int>(e) % c);
		Vec3 p = GridLayoutAxis == LayoutAxis2D::X
		             ? Vec3{0, r * (ElementDimensions.y + Spacing), j * (ElementDimensions.z + Spacing)}
		             : Vec3{0, j * (ElementDimensions.y + Spacing), r * (ElementDimensions.z + Spacing)};
		t->SetLocalPosition(p + StartPositionOffset);
	}
}

Vec3 LayoutGroup3D::EuclideanCoordinates(int e) const {
	const int c = AtLeastOne(GridConstraintCount), s = AtLeastOne(SecondaryConstraintCount);
	const int primary = AxisIndex(LayoutAxis), secondary = AxisIndex(SecondaryLayoutAxis);
	// Fills the primary axis, then the secondary one, then opens a new layer: with c = 3 and s =
	// 2, element 8 gets k = 2, j = 0 and layer 1.
	int k = e % c, j = (e / c) % s, layer = e / (c * s);
	Vec3 p;
	if (primary != secondary) {
		// The axis indices add up to 3, so X and Z leave 3 − 0 − 2 = 1, which is Y. With one axis
		// named twice this could fall outside 0..2, hence the guard.
		int third = 3 - primary - secondary;
		p[third] = static_cast<float>(layer) * (ElementDimensions[third] + Spacing);
	}
	p[primary] = static_cast<float>(k) * (ElementDimensions[primary] + Spacing);
	// With the same axis named twice the secondary coordinate overwrites the primary one.
	p[secondary] = static_cast<float>(j) * (ElementDimensions[secondary] + Spacing);
	return p;
}

void LayoutGroup3D::EuclideanLayout() {
	const int c = AtLeastOne(GridConstraintCount);
	const int s = AtLeastOne(SecondaryConstraintCount);
	for (size_t e = 0; e < LayoutElements.size(); ++e) {
		Engine::Transform* t = LayoutElements[e].Get();
		if (!t) continue;
		// The same j as in EuclideanCoordinates, so the extra offset grows with each secondary
		// step and starts over in each layer.
		int j = (static_cast<int>(e) / c) % s;
		t->SetLocalRotation(Engine::Quat::Euler(ElementDefaultRotation));
		t->SetLocalPosition(EuclideanCoordinates(static_cast<int>(e)) + StartPositionOffset +
		                    SecondaryPositionOffset * static_cast<float>(j));
	}
}

void LayoutGroup3D::RadialLayout() {
	const size_t n = LayoutElements.size();
	if (n == 0) return;
	for (size_t i = 0; i < n; ++i) {
		Engine::Transform* t = LayoutElements[i].Get();
		if (!t) continue;
		// The radius grows by SpiralFactor / n per element, so the last one stays one step short
		// of the full factor. The angle is shared over n − 1 instead and does reach the end of the
		// arc: five elements over 180 degrees sit 45 apart, and over 360 the first and last share
		// an angle.
		float r = Radius + static_cast<float>(i) * SpiralFactor / static_cast<float>(n);
		// A single element sits at the start angle rather than dividing zero by zero.
		float share = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
		float angle = (share * MaxArcAngle + StartAngleOffset) * Engine::Deg2Rad;
		Vec3 local{r * std::cos(angle), r * std::sin(angle), 0};
		t->SetLocalPosition(local + StartPositionOffset);
		// Uses the vector before StartPositionOffset is added, so up follows the radius and not
		// the shifted position.
		if (AlignToRadius) t->SetUp(GetTransform().TransformDirection(local));
	}
}

Vec3 LayoutGroup3D::GetNextOffset(int i) const {
	Vec3 p;
	switch (Style) {
	case LayoutStyle::Linear: {
		const int a = AxisIndex(LayoutAxis);
		// One step past the present last element, in a row still centred for i: with four, the
		// last is at 1.5 and the next gets 2.5. The rebuild then centres all five.
		float f =
		    alignToCenter ? static_cast<float>(i) - static_cast<float>(i - 1) / 2.0f : static_cast<float>(i);
		p[a] = f * (ElementDimensions[a] + Spacing);
		break;
	}
	case LayoutStyle::Grid: {
		const int c = AtLeastOne(GridConstraintCount);
		float dA = GridLayoutAxis == LayoutAxis2D::X ? ElementDimensions.z : ElementDimensions.y;
		float dB = GridLayoutAxis == LayoutAxis2D::X ? ElementDimensions.y : ElementDimensions.z;
		// One column beyond the last and the row rounded up: the item settles at the rebuild.
		p = {0, std::ceil(static_cast<float>(i) / static_cast<float>(c)) * (dB + Spacing),
		     static_cast<float>(c) * (dA + Spacing)};
		break;
	}
	case LayoutStyle::Euclidean:
		p = GetTransform().Rotation() * EuclideanCoordinates(i);
		break;
	case LayoutStyle::Radial:
		p = GetNextRadialPosition(i);
		break;
	}
	// The passes write local positions, but this result is added to a world position in
	// GetNextPosition, so the world scale is applied here.
	return Engine::Scale(p, GetTransform().LossyScale());
}

Vec3 LayoutGroup3D::GetNextOffset() const {
	int n = 0;
	// Counts the list of the last gathering, so a child added since is left out; GetCurrentOffset
	// counts the live children instead.
	for (const auto& h : LayoutElements)
		if (Engine::Transform* t = h.Get(); t && t->GetObject().ActiveSelf()) ++n;
	return StartPositionOffset + GetNextOffset(n);
}

Vec3 LayoutGroup3D::GetCurrentOffset() const {
	int m = 0;
	for (Engine::Transform* child : GetTransform().Children())
		if (child->GetObject().ActiveSelf()) ++m;
	// Indices start at 0, so m − 1 is the slot of the last active child.
	return StartPositionOffset + GetNextOffset(m - 1);
}

Vec3 LayoutGroup3D::GetNextPosition() const {
	return GetTransform().Position() + GetNextOffset();
}

Vec3 LayoutGroup3D::GetNextRadialPosition(int i) const {
	int count = static_cast<int>(LayoutElements.size());
	// The arc is divided by the gathered count, so an i equal to that count goes beyond it: with
	// five elements over 180 degrees, i = 5 lies at 225 plus the start angle.
	float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
	float angle = (StartAngleOffset + MaxArcAngle * share) * Engine::Deg2Rad;
	return StartPositionOffset + Vec3{Radius * std::cos(angle), Radius * std::sin(angle), 0};
}

void LayoutGroup3D::Clear() {
	auto children = GetTransform().Children();
	for (auto it = children.rbegin(); it != children.rend(); ++it)
		Engine::Destroy((*it)->GetObject());
	LayoutElements.clear();
	// Dropped along with the elements, since old rotations must not be matched to new children.
	ElementRotations.clear();
	RebuildLayout();
}

bool LayoutGroup3D::HasChildCountChanged() const {
	// Compares counts only, so one child exchanged for another goes unnoticed.
	return listsMade && GetTransform().ChildCount() != static_cast<int>(LayoutElements.size());
}

void LayoutGroup3D::RecordRotations() {
	if (!listsMade) return;
	// Gathers again first, so that the rotations line up with the present children.
	if (HasChildCountChanged()) PopulateElementsFromChildren();
	ElementRotations.clear();
	// A handle whose object is gone adds nothing. The shorter list then makes RestoreRotations
	// decline, where it would otherwise turn later elements by their neighbours' rotations.
	for (const auto& h : LayoutElements)
		if (Engine::Transform* t = h.Get()) ElementRotations.push_back(t->LocalRotation());
}

void LayoutGroup3D::RestoreRotations() {
	// All or nothing: the sizes must match for the indices to pair up. The record is kept
	// afterwards, so it can be restored again.
	if (!listsMade || ElementRotations.empty() || ElementRotations.size() != LayoutElements.size()) return;
	for (size_t i = 0; i < LayoutElements.size(); ++i)
		if (Engine::Transform* t = LayoutElements[i].Get()) t->SetLocalRotation(ElementRotations[i]);
}

} // namespace TamrokGame::LayoutSystem
