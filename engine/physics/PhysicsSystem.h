#pragma once
// The runtime's physics: the registry of active colliders and bodies, the fixed step and the
// queries behind the Physics facade. One per Runtime (Runtime::Get<PhysicsSystem>()).
//
// Each fixed step, after every FixedUpdate:
//   1 bodies        dynamic bodies integrate (gravity, forces, drag, constraints), then joints
//                   pull their anchors together (JointIterations passes)
//   2 shapes        every collider is placed from its current transform, scale included (a
//                   collider whose world transform and parameters are as they were keeps the shape
//                   it had)
//   3 push-out      dynamic bodies leave solid colliders along the minimum translation
//                   (up to PushOutPasses passes), losing the velocity into them; a first-pass
//                   pair whose two shapes are as they were at the last step's first pass keeps
//                   its penetration
//   4 overlaps      pairs with a trigger and a body on at least one side, by GJK; a pair whose
//                   two shapes are as they were at the last step's test keeps its answer
//   5 events        trigger Exits, then Enters, then Stays, each sorted by (trigger collider,
//                   other collider) creation order; then collision Exits and Enters
// Both sides' objects (and an attached body's object, if different) receive each event on every
// enabled, started component. Callbacks may move, disable or destroy anything: changes count from
// the next step, and events of a collider that died earlier in the dispatch are skipped.
// Disabling, hiding or destroying a collider drops its pairs with no Exit.

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexSolver.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Joint;
class Rigidbody;

class PhysicsSystem : public RuntimeSystem {
public:
	static constexpr float ContactSkin = 0.01f; // metres: bodies this close to a solid stay in contact
	static constexpr int PushOutPasses = 4;
	static constexpr int LayerCount = 32;
	static constexpr int JointIterations = 8;
	// A body turns about a joint as a ball of this radius would (there is no inertia tensor).
	static constexpr float JointTurnRadius = 0.5f; // metres

	PhysicsSystem();

	Vec3 gravity{0.0f, -9.81f, 0.0f}; // m/s²

	void FixedStep(float step) override;
	void ObjectDestroyed(Object& object) override;

	// Registry, called by colliders and bodies as they become active and enabled, and stop.
	void AddCollider(Collider& collider);
	void RemoveCollider(Collider& collider);
	void AddBody(Rigidbody& body);
	void RemoveBody(Rigidbody& body);
	void AddJoint(Joint& joint);
	void RemoveJoint(Joint& joint);

	// Queries on current transforms; only active enabled colliders on layers in the mask count.
	// Colliders on `past` or below it are not hit (see Physics::RaycastPast).
	std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
	                                  QueryTriggers triggers, const Transform* past = nullptr);
	std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
	                                   QueryTriggers triggers); // nearest first
	std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
	                                     QueryTriggers triggers); // creation order

	// Layer names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, and
	// those a scene sets. NameToLayer gives -1 for an unknown name; LayerToName "" for an unnamed
	// layer.
	void SetLayerName(int layer, std::string name);
	int NameToLayer(std::string_view name) const;
	std::string LayerToName(int layer) const;

	// Pairs overlapping after the last step (triggers) and contacts (solids), for tools and tests.
	size_t OverlapCount() const { return overlaps.size(); }
	size_t ContactCount() const { return contacts.size(); }

private:
	struct Pair {
		Collider* a; // the trigger (the older one when both are)
		Collider* b;
		uint64_t keyA, keyB;
		Vec3 normal;                // contacts: from a towards b
		int bodyA = -1, bodyB = -1; // each side's body at the step that met the pair (index into bodies)
		bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
	};
	enum class EventKind { Enter, Stay, Exit };
	struct Event {
		EventKind kind;
		Pair pair;
	};

	void IntegrateBodies(float step);
	void SolveJoints(float step);
	// Bodies that never push each other apart: joined by a joint, or one inside the other's
	// hierarchy (a character's ragdoll parts start inside its own capsule).
	bool Joined(int bodyA, int bodyB) const;
	void BuildShapes();
	// The collider's shape, rebuilt if it went stale. Inline: steps and queries ask it of every
	// collider they pass, and most have not moved.
	const WorldShape& CurrentShape(size_t index) {
		if (!ShapeHolds(index)) RebuildShape(index, colliders[index]->GetTransform().WorldVersion());
		return shapes[index];
	}
	// Whether the collider's kept shape is what placing it now would give.
	bool ShapeHolds(size_t index) const {
		const Collider& collider = *colliders[index];
		const ShapeKey& kept = shapeKeys[index];
		return kept.built && kept.transform == collider.GetTransform().WorldVersion() &&
		       collider.InputsAre(kept.inputs);
	}
	void RebuildShape(size_t index, uint64_t version);
	int ResolveBody(const Collider& collider) const;
	void CollectCandidates();
	// Pushes dynamic bodies out of the solids they meet; the first pass also records contacts.
	bool PushOut(bool firstPass);
	bool MoveBody(int body, Vec3 delta);
	void RemoveApproach(int body, Vec3 intoOther);
	void FindOverlaps();
	bool Overlapping(int i, int j);
	static void Diff(const std::vector<Pair>& before, const std::vector<Pair>& after,
	                 std::vector<Event>& exits, std::vector<Event>* enters, std::vector<Event>* stays);
	void DispatchTriggers(float step);
	// The collider's attached body as the events of a pair find it. For a pair met at this step
	// it is the body the step found while no body, collider or parent changed since and that body
	// is still alive and enabled; otherwise the collider looks for it.
	Rigidbody* ReceivingBody(Collider& collider, int stepBody, bool metThisStep) const;
	void DispatchCollisions();
	static void DropPairs(std::vector<Pair>& pairs, const Collider& collider);
	Pair MakePair(int i, int j, bool triggerFirst, Vec3 normal) const;
	bool IsDynamic(int body) const;

	// Registry, creation order.
	std::vector<Collider*> colliders;
	std::vector<Rigidbody*> bodies;
	std::vector<Joint*> joints;
	std::unordered_map<const Transform*, Rigidbody*> bodyByTransform;

	// Each collider's world shape and what it was built from, indexed like `colliders`; kept
	// between steps so a still collider is not placed again.
	struct ShapeKey {
		uint64_t transform = 0; // the transform's WorldVersion
		Collider::ShapeInputs inputs;
		bool built = false;
	};
	std::vector<WorldShape> shapes;
	std::vector<ShapeKey> shapeKeys;
	// When each collider's shape last changed (rebuilt or pushed), as a count of such changes over
	// all colliders, indexed like `colliders`.
	std::vector<uint64_t> shapeChangedAt;
	uint64_t shapeChanges = 0;
	void ShapeChanged(size_t index);

	// Each collider's body (index into bodies, -1 for static), indexed like `colliders`. It holds
	// while no object anywhere moved to another parent (or was shown or hidden) since it was found
	// at bodiesFoundAt, and no body or collider joined or left.
	std::vector<int> bodyOf;
	uint64_t bodiesFoundAt = 0; // SceneObject::HierarchyStamp then
	bool bodiesKnown = false;
	// Some object carried two bodies at once: which of them a collider's attached body is then
	// depends on the object's component order, which the registry does not keep.
	bool sharedBodyObjects = false;

	// Per-step working state, indexed like `colliders`; kept to reuse its memory.
	std::vector<int> nextInBody;  // next collider of the same body, -1 at the end
	std::vector<int> firstOfBody; // per body
	std::vector<std::pair<int, int>> triggerCandidates, solidCandidates;
	std::vector<Rigidbody*> jointBodies; // per joint, indexed like `joints`
	BroadPhase broadPhase;
	ConvexSolver solver;

	// Colliders whose shape, trigger flag or body may differ from the last overlap test, indexed
	// like `colliders`; meaningless (every pair is tested) after the registry changed.
	std::vector<char> changedSinceOverlaps, wasTrigger;
	bool overlapsKept = false;

	// The first push-out pass's penetration of each solid candidate, in candidate order: a pair met
	// again at the same place in the list whose two shapes have not changed since has the same
	// answer. Dropped when the registry changes.
	struct KeptPenetration {
		const Collider *a, *b;
		uint64_t testedAt; // shapeChanges then
		std::optional<Penetration> penetration;
	};
	std::vector<KeptPenetration> keptPenetrations, nextPenetrations;
	std::optional<Penetration> FirstPassPenetration(size_t candidate, int i, int j);

	std::vector<Pair> overlaps, nextOverlaps; // sorted
	std::vector<Pair> contacts, nextContacts; // sorted
	std::vector<Event> exits, enters, stays, collisionExits, collisionEnters;
	std::vector<RaycastHit> hits;

	std::array<std::string, LayerCount> layerNames;
};

} // namespace Engine
