#pragma once
// An officer's view cone: a fan of rays cast once at the first frame, stopped by obstacles, built
// into a flat mesh that is drawn on the ground and used as the trigger telling the officer
// whether the player stands in view. The mesh is in the cone's local space, so it turns with the
// officer; obstacles are sampled only once.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/PoliceSystem/EdgeInfo.h"
#include "game/guests/PoliceSystem/ViewCastInfo.h"

class Police;

class FieldOfView : public Engine::Component {
public:
	static constexpr float FadeSeconds = 0.1f;

	// Inspector, in the scene's order.
	float viewRadius = 0.0f;
	float viewAngle = 0.0f; // degrees, centred on the forward direction
	uint32_t obstacleMask = 0;
	std::vector<Engine::Handle<Engine::Transform>> visibleTargets;
	float meshResolution = 0.0f; // rays per degree
	int edgeResolveIterations = 0;
	float edgeDstThreshold = 0.0f;
	float maskCutawayDst = 0.1f;
	Engine::Handle<Engine::MeshFilter> viewMeshFilter;
	Engine::Handle<Engine::MeshRenderer> viewMeshRenderer; // unset: the one beside the filter
	std::shared_ptr<Engine::Mesh> viewMesh;                // the engine's mesh filters share meshes
	std::vector<Engine::Color> colors;
	Engine::Handle<Police> police; // found in the parents at the first frame

	void SetFovColor(int isCollectable);
	void RemoveTarget(Engine::Transform& target);
	ViewCastInfo ViewCast(float globalAngle) const;
	EdgeInfo FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const;
	Engine::Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
	void DrawFieldOfView();
	// Rays of the cone less one: viewAngle × meshResolution, halves rounded to the even neighbour.
	int StepCount() const;

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	std::vector<Engine::Vec3> CastRim() const;
	void SetPlayerOnField(const Engine::Collider& other, bool inside) const;
	Engine::MeshRenderer* Renderer() const;
	float Yaw() const;
};
