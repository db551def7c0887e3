/*
 * Gathers the positions of the objects that still exist and moves to their mean.
 */
#include "game/presentation/Motion/PositionFollower.h"

#include "game/framework/ExtensionMethods.h"

void PositionFollower::LateUpdate(float) {
	if (transforms.empty()) {
		GetTransform().SetPosition(Engine::Vec3::Zero());
		return;
	}
	std::vector<Engine::Vec3> points;
	for (const auto& h : transforms)
		if (const Engine::Transform* t = h.Get()) points.push_back(t->Position());
	// With no live object left this is skipped, so the mean is never taken of an empty list.
	if (!points.empty()) GetTransform().SetPosition(ExtensionMethods::GetMeanVector(points));
}
