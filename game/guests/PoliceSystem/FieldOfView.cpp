/*
 * Builds an officer's view cone and reports the player entering or leaving it. Start prepares the
 * mesh and the trigger collider, then DrawFieldOfView gets the rim from CastRim, which relies on
 * ViewCast and FindEdge, and turns it into a triangle fan for both. From then on the trigger
 * callbacks set playerOnField on the officer, while SetFovColor and RemoveTarget change the cone's
 * material.
 */
#include "game/guests/PoliceSystem/FieldOfView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/guests/PoliceSystem/Police.h"
#include "game/world/Player.h"

using namespace Engine;

void FieldOfView::Start() {
	if (auto* officer = Object().GetComponentInParent<Police>()) police = HandleOf(*officer);
	viewMesh = std::make_shared<Mesh>();
	viewMesh->name = "View Mesh";
	if (MeshFilter* filter = viewMeshFilter.Get()) {
		filter->sharedMesh = viewMesh;
		// Added before DrawFieldOfView runs, because that method looks the collider up on the
		// filter's object and skips the hull when there is none.
		auto& shape = filter->GetObject().AddComponent<MeshCollider>();
		shape.convex = true;
		shape.isTrigger = true;
	}
	DrawFieldOfView();
}

// Angles start at +Z and turn towards +X: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). An angle that
// is not global has the yaw added first.
Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
	if (!angleIsGlobal) angleInDegrees += Yaw();
	const float a = angleInDegrees * Deg2Rad;
	return {std::sin(a), 0, std::cos(a)};
}

float FieldOfView::Yaw() const {
	return GetTransform().EulerAngles().y;
}

ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
	const Vec3 dir = DirFromAngle(globalAngle, true);
	const Vec3 from = GetTransform().Position();
	if (auto hit = Physics::Raycast(from, dir, viewRadius, obstacleMask, QueryTriggers::Ignore))
		return {true, hit->point, hit->distance, globalAngle};
	// A miss still yields a point, at full radius, so the rim has no gap where nothing blocks the
	// view.
	return {false, from + dir * viewRadius, viewRadius, globalAngle};
}

// Bisects the angle between two rays. A middle ray that agrees with the min ray in hit and, within
// the threshold, in distance raises the lower bound; any other lowers the upper bound. Between 10
// and 14 degrees the first try is 12, and if that matches the 10 degree ray the next is 13. Each
// side returns its last sampled point.
EdgeInfo FieldOfView::FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const {
	float minAngle = minViewCast.angle, maxAngle = maxViewCast.angle;
	Vec3 minPoint, maxPoint;
	for (int i = 0; i < edgeResolveIterations; ++i) {
		const float angle = (minAngle + maxAngle) / 2.0f;
		const ViewCastInfo cast = ViewCast(angle);
		const bool sameSide =
		    cast.hit == minViewCast.hit && std::abs(minViewCast.dst - cast.dst) <= edgeDstThreshold;
		if (sameSide) {
			minAngle = angle;
			minPoint = cast.point;
		} else {
			maxAngle = angle;
			maxPoint = cast.point;
		}
	}
	return {minPoint, maxPoint};
}

int FieldOfView::StepCount() const {
	// For example, 45 degrees at 0.5 gives 22.5 and so 22, while 47 degrees gives 23.5 and so 24.
	return static_cast<int>(std::nearbyint(viewAngle * meshResolution)); // halves to the even one
}

// The rim of the cone in world space, left to right, with the edge points found between rays that
// fall on different sides of an obstacle's edge.
std::vector<Vec3> FieldOfView::CastRim() const {
	std::vector<Vec3> points;
	const int steps = StepCount();
	if (steps <= 0) return points; // no step angle: an empty cone sees nothing
	// Both borders are cast, so there is one ray more than steps: 90 degrees in 9 steps means 10
	// rays, 10 degrees apart, from yaw - 45 to yaw + 45.
	const float stepAngle = viewAngle / static_cast<float>(steps);
	const float first = Yaw() - viewAngle / 2.0f;
	ViewCastInfo previous;
	for (int i = 0; i <= steps; ++i) {
		const ViewCastInfo cast = ViewCast(first + stepAngle * static_cast<float>(i));
		if (i > 0) {
			const bool edgeExceeded = std::abs(previous.dst - cast.dst) > edgeDstThreshold;
			// A hit beside a miss is an edge whatever the distances; two hits are one only when
			// their distances differ by more than the threshold, as with a near obstacle in front
			// of a far one.
			if (previous.hit != cast.hit || (previous.hit && cast.hit && edgeExceeded)) {
				const EdgeInfo edge = FindEdge(previous, cast);
				// Edge points go in before the current ray's own point, which keeps the rim in
				// angular order for the fan.
				if (edge.pointA != Vec3::Zero()) points.push_back(edge.pointA);
				if (edge.pointB != Vec3::Zero()) points.push_back(edge.pointB);
			}
		}
		points.push_back(cast.point);
		previous = cast;
	}
	return points;
}

void FieldOfView::DrawFieldOfView() {
	const std::vector<Vec3> rim = CastRim();
	std::vector<glm::vec3> vertices{glm::vec3(0.0f)};
	// Rim points are moved into local space and shifted by maskCutawayDst along local Z; the apex,
	// vertex 0, stays at the origin.
	for (const Vec3& p : rim)
		vertices.push_back(ToGlm(GetTransform().InverseTransformPoint(p) + Vec3{0, 0, maskCutawayDst}));
	std::vector<int> triangles;
	// A fan around vertex 0: four vertices give (0, 1, 2) and (0, 2, 3), and an empty rim gives no
	// triangle.
	for (int k = 0; k + 2 < static_cast<int>(vertices.size()); ++k)
		triangles.insert(triangles.end(), {0, k + 1, k + 2});
	if (!viewMesh) viewMesh = std::make_shared<Mesh>();
	// The mesh handed to the filter in Start is refilled in place, so the filter needs no new
	// pointer.
	viewMesh->Clear();
	viewMesh->SetVertices(vertices);
	viewMesh->SetTriangles(triangles);
	viewMesh->RecalculateNormals();
	MeshFilter* filter = viewMeshFilter.Get();
	auto* shape = filter ? filter->GetObject().GetComponent<MeshCollider>() : nullptr;
	if (!shape) return;
	auto hull = std::make_shared<ConvexMesh>();
	for (const glm::vec3& v : vertices)
		hull->vertices.push_back(FromGlm(v));
	for (int index : triangles)
		hull->triangles.push_back(static_cast<uint32_t>(index));
	shape->sharedMesh = std::move(hull);
}

void FieldOfView::OnTriggerEnter(Collider& other) {
	SetPlayerOnField(other, true);
}

void FieldOfView::OnTriggerExit(Collider& other) {
	SetPlayerOnField(other, false);
}

void FieldOfView::SetPlayerOnField(const Collider& other, bool inside) const {
	if (!other.CompareTag(Player::PlayerTag)) return;
	if (Police* officer = police.Get()) officer->playerOnField = inside;
}

MeshRenderer* FieldOfView::Renderer() const {
	if (MeshRenderer* own = viewMeshRenderer.Get()) return own;
	MeshFilter* filter = viewMeshFilter.Get();
	return filter ? filter->GetObject().GetComponent<MeshRenderer>() : nullptr;
}

void FieldOfView::SetFovColor(int isCollectable) {
	// The argument is used as an index into colors; one outside the list leaves the cone as it is.
	if (isCollectable < 0 || isCollectable >= static_cast<int>(colors.size())) return;
	if (MeshRenderer* cone = Renderer()) cone->material.color = colors[static_cast<size_t>(isCollectable)];
}

void FieldOfView::RemoveTarget(Transform& target) {
	std::erase_if(visibleTargets, [&](const Handle<Transform>& t) { return t.Get() == &target; });
	if (!visibleTargets.empty()) return;
	MeshRenderer* cone = Renderer();
	if (!cone) return;
	// The tween's callbacks hold a handle instead of a pointer, so a renderer destroyed during the
	// fade reads as 0 and is not written.
	const Handle<MeshRenderer> h = HandleOf(*cone);
	Tw::To<float>(
	    AnyHandle(h), [h] { return h.Get() ? h.Get()->material.color.a : 0.0f; },
	    [h](float a) {
		    if (MeshRenderer* r = h.Get()) r->material.color.a = a;
	    },
	    0.0f, FadeSeconds);
}
