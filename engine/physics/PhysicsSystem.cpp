/*
 * Keeps the registry of colliders and bodies and runs the fixed step over it. A step moves bodies,
 * solves joints, places shapes, gathers candidate pairs, pushes solids apart, then compares the
 * touching pairs with the last step's to raise events. Colliders are sorted by creation, and
 * shapes, shapeKeys and shapeChangedAt run parallel to them, so one index means the same collider
 * in each. Results of an earlier step are reused only while stamps and flags show that their
 * inputs still hold, and registry changes must reset those.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

constexpr float PushTolerance = 1e-5f; // metres: shallower overlaps are left alone

template <class T> bool ByCreation(const T* a, const T* b) {
	return a->CreationId() < b->CreationId();
}

// Where item goes in a list sorted by creation.
template <class T> size_t SortedPlace(const std::vector<T*>& list, const T* item) {
	return static_cast<size_t>(std::lower_bound(list.begin(), list.end(), item, ByCreation<T>) -
	                           list.begin());
}

template <class T> void InsertSorted(std::vector<T*>& list, T* item) {
	list.insert(list.begin() + static_cast<std::ptrdiff_t>(SortedPlace(list, item)), item);
}

template <class T> void EraseSorted(std::vector<T*>& list, T* item) {
	const size_t at = SortedPlace(list, item);
	// The search only gives the place where the item would stand, so an item that is absent must
	// not erase its neighbour.
	if (at < list.size() && list[at] == item) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

template <class T> void InsertAt(std::vector<T>& list, size_t at, T value = {}) {
	list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
}

template <class T> void EraseAt(std::vector<T>& list, size_t at) {
	list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

// A mass of 2 gives 0.5. The floor keeps a zero or negative mass finite, at about 1,000,000.
float InverseMass(const Rigidbody& body) {
	return 1.0f / std::max(body.mass, 1e-6f);
}

// Runs `call` on every enabled, started component of the object, stopping as soon as either
// collider of the pair or the object dies.
template <class F>
void CallComponents(SceneObject& object, const Collider& self, const Collider& other, F&& call) {
	// Goes by index and reads the size afresh each round, because a callback may add or remove
	// components and so invalidate an iterator.
	for (size_t k = 0; k < object.Components().size(); ++k) {
		if (!object.IsAlive() || !self.IsAlive() || !other.IsAlive()) return;
		Component* c = object.Components()[k].get();
		if (c->IsAlive() && c->Enabled() && c->HasStarted()) call(*c);
	}
}

// The collider's own object, then its body's object when that is another one.
template <class F> void CallReceivers(Collider& self, Rigidbody* body, Collider& other, F&& call) {
	SceneObject& own = self.Object();
	SceneObject* bodyObject = body && &body->Object() != &own ? &body->Object() : nullptr;
	CallComponents(own, self, other, call);
	if (bodyObject) CallComponents(*bodyObject, self, other, call);
}

} // namespace

PhysicsSystem::PhysicsSystem() {
	layerNames[0] = "Default";
	layerNames[1] = "TransparentFX";
	layerNames[2] = "Ignore Raycast";
	layerNames[4] = "Water";
	layerNames[5] = "UI";
}

// --- registry ---------------------------------------------------------------------------------

void PhysicsSystem::AddCollider(Collider& collider) {
	if (collider.registered || !collider.IsAlive()) return;
	collider.registered = true;
	const size_t at = SortedPlace(colliders, &collider);
	InsertAt(colliders, at, &collider);
	// The parallel lists must grow at the same index, or each later collider would be read with
	// its neighbour's shape.
	InsertAt(shapes, at);
	InsertAt(shapeKeys, at);
	InsertAt(shapeChangedAt, at);
	keptPenetrations.clear();
	// bodyOf and changedSinceOverlaps are not shifted by the insert, so their entries no longer
	// match the colliders. These flags make the next step resolve the bodies and test the overlaps
	// again.
	overlapsKept = bodiesKnown = false;
	broadPhase.Invalidate();
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
	if (!collider.registered) return;
	collider.registered = false;
	const size_t at = SortedPlace(colliders, &collider);
	if (at < colliders.size() && colliders[at] == &collider) {
		EraseAt(colliders, at);
		EraseAt(shapes, at);
		EraseAt(shapeKeys, at);
		EraseAt(shapeChangedAt, at);
	}
	keptPenetrations.clear();
	overlapsKept = bodiesKnown = false;
	// The pairs go at once, so the next Diff does not find them and raises no exit for a removed
	// collider.
	DropPairs(overlaps, collider);
	DropPairs(contacts, collider);
	broadPhase.Invalidate();
}

void PhysicsSystem::AddBody(Rigidbody& body) {
	if (body.registered || !body.IsAlive()) return;
	body.registered = true;
	// An insert shifts the places of later bodies, and bodyOf holds such places.
	overlapsKept = bodiesKnown = false;
	InsertSorted(bodies, &body);
	// The map keeps the first body registered on an object. A second one sets the flag, which
	// turns off the shortcut in ReceivingBody.
	if (!bodyByTransform.emplace(&body.GetTransform(), &body).second) sharedBodyObjects = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
	if (!body.registered) return;
	body.registered = false;
	overlapsKept = bodiesKnown = false;
	EraseSorted(bodies, &body);
	const Transform* t = &body.GetTransform();
	auto it = bodyByTransform.find(t);
	// When another body on the object holds the entry, it stays. The body was taken out of the
	// sorted list above, so the search below cannot find it again and picks the oldest one left.
	if (it == bodyByTransform.end() || it->second != &body) return;
	bodyByTransform.erase(it);
	for (Rigidbody* other : bodies) // a second body on the same object takes over
		if (&other->GetTransform() == t) {
			bodyByTransform.emplace(t, other);
			break;
		}
}

void PhysicsSystem::ObjectDestroyed(Object& object) {
	// The casts need the object's full type, so this must run before its destructors begin.
	// Removing something that was never registered does nothing.
	if (auto* collider = dynamic_cast<Collider*>(&object))
		RemoveCollider(*collider);
	else if (auto* body = dynamic_cast<Rigidbody*>(&object))
		RemoveBody(*body);
	else if (auto* joint = dynamic_cast<Joint*>(&object))
		RemoveJoint(*joint);
}

void PhysicsSystem::DropPairs(std::vector<Pair>& pairs, const Collider& collider) {
	std::erase_if(pairs, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsSystem::FixedStep(float step) {
	// Joints correct the integrated positions, and shapes are placed after both, so the candidates
	// are gathered where the bodies really stand.
	IntegrateBodies(step);
	SolveJoints(step);
	BuildShapes();
	CollectCandidates();
	// Filled by the first push-out pass alone.
	nextContacts.clear();
	bool moved = false;
	for (int pass = 0; pass < PushOutPasses; ++pass) {
		// A pass that moves nothing ends the loop, since another would see the same shapes.
		if (!PushOut(pass == 0)) break;
		moved = true;
	}
	if (moved) CollectCandidates(); // pushed bodies may have reached other zones
	FindOverlaps();
	Diff(overlaps, nextOverlaps, exits, &enters, &stays);
	// Swapped before any callback runs, so a collider removed by one is dropped from the pairs
	// that the next step compares against.
	overlaps.swap(nextOverlaps);
	// Diff walks both lists in step and needs them sorted.
	std::sort(nextContacts.begin(), nextContacts.end());
	Diff(contacts, nextContacts, collisionExits, &collisionEnters, nullptr);
	contacts.swap(nextContacts);
	DispatchTriggers(step);
	DispatchCollisions();
}

void PhysicsSystem::IntegrateBodies(float step) {
	for (Rigidbody* body : bodies) {
		const Vec3 acceleration = body->pendingAcceleration + (body->useGravity ? gravity : Vec3::Zero());
		const Vec3 angularAcceleration = body->pendingAngularAcceleration;
		// Cleared before the kinematic test, so pushes queued on a kinematic body do not pile up
		// and act once it is freed.
		body->pendingAcceleration = body->pendingAngularAcceleration = Vec3::Zero();
		if (body->isKinematic) continue;
		// Velocity is updated first and then moves the body: from rest under -9.81 with a step of
		// 0.02 and no drag, v is -0.1962 and the body drops 0.003924 m. The clamp makes a large
		// drag stop the body instead of reversing it.
		Vec3 v = (body->velocity + acceleration * step) * Clamp01(1.0f - body->drag * step);
		Vec3 w =
		    (body->angularVelocity + angularAcceleration * step) * Clamp01(1.0f - body->angularDrag * step);
		body->velocity = v = Scale(v, body->PositionMask());
		body->angularVelocity = w = Scale(w, body->RotationMask());
		Transform& t = body->GetTransform();
		if (v != Vec3::Zero()) t.SetPosition(t.Position() + v * step);
		const float rate = w.Magnitude();
		// The turn is about a world axis, so it multiplies from the left. A rate of π rad/s over
		// 0.02 s gives 3.6 degrees; the test above avoids dividing by a zero rate.
		if (rate > 0) t.SetRotation(Quat::AngleAxis(rate * step * Rad2Deg, w / rate) * t.Rotation());
	}
}

void PhysicsSystem::BuildShapes() {
	const size_t n = colliders.size();
	bodyOf.resize(n);
	// Which body a collider belongs to depends on its ancestors, so the last answers hold only
	// while the hierarchy stamp is the same.
	const bool bodiesHold = bodiesKnown && bodiesFoundAt == SceneObject::HierarchyStamp();
	changedSinceOverlaps.resize(n, 1);
	wasTrigger.resize(n, 0);
	nextInBody.assign(n, -1);
	firstOfBody.assign(bodies.size(), -1);
	// ResolveBody returns these numbers, so they must be set before the loop below.
	for (size_t k = 0; k < bodies.size(); ++k)
		bodies[k]->stepIndex = static_cast<int>(k);
	// Runs backwards because each collider is put at the head of its body's chain, which leaves
	// the chain in ascending order. Colliders 7 and 3 of one body end as firstOfBody 3,
	// nextInBody[3] = 7 and nextInBody[7] = -1.
	for (size_t i = n; i-- > 0;) {
		CurrentShape(i);
		// A flipped trigger flag changes the kind of pair without changing the shape, so it has to
		// be marked here.
		if (wasTrigger[i] != colliders[i]->isTrigger) {
			wasTrigger[i] = colliders[i]->isTrigger;
			changedSinceOverlaps[i] = 1;
		}
		if (!bodiesHold) bodyOf[i] = ResolveBody(*colliders[i]);
		const int body = bodyOf[i];
		if (body >= 0) {
			nextInBody[i] = firstOfBody[static_cast<size_t>(body)];
			firstOfBody[static_cast<size_t>(body)] = static_cast<int>(i);
		}
	}
	bodiesKnown = true;
	bodiesFoundAt = SceneObject::HierarchyStamp();
}

void PhysicsSystem::RebuildShape(size_t index, uint64_t version) {
	const Collider& collider = *colliders[index];
	collider.BuildWorldShape(shapes[index]);
	shapeKeys[index] = {version, collider.Inputs(), true};
	ShapeChanged(index);
}

void PhysicsSystem::ShapeChanged(size_t index) {
	// One counter serves all the shapes, so a stamp can be compared with the moment a pair was
	// tested: tested at 10, a shape stamped 11 has changed since.
	shapeChangedAt[index] = ++shapeChanges;
	// A query may place a new collider before BuildShapes has grown this list.
	if (index < changedSinceOverlaps.size()) changedSinceOverlaps[index] = 1;
}

int PhysicsSystem::ResolveBody(const Collider& collider) const {
	if (bodyByTransform.empty()) return -1;
	// The nearest body on the way up wins, starting with the collider's own object.
	for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
		auto it = bodyByTransform.find(t);
		if (it != bodyByTransform.end()) return it->second->stepIndex;
	}
	return -1;
}

bool PhysicsSystem::IsDynamic(int body) const {
	return body >= 0 && !bodies[static_cast<size_t>(body)]->isKinematic;
}

void PhysicsSystem::CollectCandidates() {
	triggerCandidates.clear();
	solidCandidates.clear();
	broadPhase.Sweep(shapes, bodyOf, ContactSkin, [&](int i, int j) {
		const int bi = bodyOf[static_cast<size_t>(i)], bj = bodyOf[static_cast<size_t>(j)];
		// Two colliders without a body both carry -1 and are not parts of one body, so that case
		// is let through; a trigger among them can still meet the other.
		if (bi >= 0 && bi == bj) return; // parts of one body never meet
		if (colliders[static_cast<size_t>(i)]->isTrigger || colliders[static_cast<size_t>(j)]->isTrigger)
			triggerCandidates.emplace_back(i, j);
		else if ((IsDynamic(bi) || IsDynamic(bj)) && !Joined(bi, bj))
			solidCandidates.emplace_back(i, j);
	});
}

// Each candidate is solved on the shapes as earlier pushes left them, so a body wedged between two
// solids settles over the passes instead of being pushed by both from stale positions.
bool PhysicsSystem::PushOut(bool firstPass) {
	bool moved = false;
	if (firstPass) nextPenetrations.clear();
	for (size_t k = 0; k < solidCandidates.size(); ++k) {
		const auto [i, j] = solidCandidates[k];
		const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
		const auto pen =
		    firstPass ? FirstPassPenetration(k, i, j) : solver.Penetrate(shapes[ui], shapes[uj], ContactSkin);
		if (!pen) continue;
		// Recorded in the first pass only, so a pair enters the list once however many passes
		// follow.
		if (firstPass) nextContacts.push_back(MakePair(i, j, false, pen->normal));
		// The depth counts from the skin, so a pair within the skin but not overlapping is a
		// contact yet is not pushed.
		const float depth = pen->depth - ContactSkin;
		if (depth <= PushTolerance) continue;
		const int bi = bodyOf[ui], bj = bodyOf[uj];
		// The push is shared by inverse mass: with masses 1 and 3 and a depth of 0.4, the first
		// moves 0.3 and the second 0.1. A side that is not dynamic weighs 0 and leaves it all to
		// the other. Candidates have at least one dynamic side, so the sum is above zero.
		const float wi = IsDynamic(bi) ? InverseMass(*bodies[static_cast<size_t>(bi)]) : 0.0f;
		const float wj = IsDynamic(bj) ? InverseMass(*bodies[static_cast<size_t>(bj)]) : 0.0f;
		// Points from the first collider to the second, hence the minus sign on the first one's
		// move.
		const Vec3 n = pen->normal;
		if (wi > 0) {
			moved |= MoveBody(bi, n * (-depth * wi / (wi + wj)));
			RemoveApproach(bi, n);
		}
		if (wj > 0) {
			moved |= MoveBody(bj, n * (depth * wj / (wi + wj)));
			RemoveApproach(bj, -n);
		}
	}
	// Swapped only after the loop, which still reads the old results while writing the new ones.
	if (firstPass) keptPenetrations.swap(nextPenetrations);
	return moved;
}

// Kept results are looked up by the candidate's position in the list, so this must be called for
// each candidate in order and must add exactly one entry each time. If the list has shifted, the
// colliders no longer match and the pair is tested again. A result of no contact is kept too.
std::optional<Penetration> PhysicsSystem::FirstPassPenetration(size_t candidate, int i, int j) {
	const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
	const Collider* a = colliders[ui];
	const Collider* b = colliders[uj];
	if (candidate < keptPenetrations.size()) {
		const KeptPenetration& kept = keptPenetrations[candidate];
		if (kept.a == a && kept.b == b && shapeChangedAt[ui] <= kept.testedAt &&
		    shapeChangedAt[uj] <= kept.testedAt) {
			nextPenetrations.push_back(kept);
			return kept.penetration;
		}
	}
	// Stamped with the count as it stands now, so a push later in this same pass already makes the
	// result stale.
	nextPenetrations.push_back({a, b, shapeChanges, solver.Penetrate(shapes[ui], shapes[uj], ContactSkin)});
	return nextPenetrations.back().penetration;
}

bool PhysicsSystem::MoveBody(int index, Vec3 delta) {
	Rigidbody& body = *bodies[static_cast<size_t>(index)];
	delta = Scale(delta, body.PositionMask());
	// A push wholly along locked axes ends here and does not count as movement, so it cannot keep
	// the passes going.
	if (delta.SqrMagnitude() < PushTolerance * PushTolerance) return false;
	Transform& t = body.GetTransform();
	t.SetPosition(t.Position() + delta);
	// The pushed shapes serve the rest of this step; the next one places them afresh even when the
	// move was too small to change the transform's floats.
	for (int c = firstOfBody[static_cast<size_t>(index)]; c >= 0; c = nextInBody[static_cast<size_t>(c)]) {
		shapes[static_cast<size_t>(c)].Translate(delta);
		shapeKeys[static_cast<size_t>(c)].built = false;
		ShapeChanged(static_cast<size_t>(c));
	}
	return true;
}

void PhysicsSystem::RemoveApproach(int index, Vec3 intoOther) {
	Rigidbody& body = *bodies[static_cast<size_t>(index)];
	// Only the part heading into the other is removed, so sliding goes on: velocity (3, -2, 0)
	// into (0, -1, 0) has an approach of 2 and becomes (3, 0, 0). A body already moving away is
	// left alone.
	const float approach = Dot(body.velocity, intoOther);
	if (approach > 0) body.velocity -= intoOther * approach;
}

void PhysicsSystem::FindOverlaps() {
	nextOverlaps.clear();
	for (auto [i, j] : triggerCandidates)
		if (Overlapping(i, j)) nextOverlaps.push_back(MakePair(i, j, true, {}));
	std::sort(nextOverlaps.begin(), nextOverlaps.end());
	// Cleared after the tests, so the marks gathered from here on tell the next step what has
	// changed.
	std::fill(changedSinceOverlaps.begin(), changedSinceOverlaps.end(), 0);
	overlapsKept = true;
}

// A trigger standing where it stood beside a still visitor has the answer it had: with the same
// shapes, flags and bodies the pair was a candidate at the last test too, met in the same order.
bool PhysicsSystem::Overlapping(int i, int j) {
	const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
	// The search needs the last step's sorted pairs, so the lists must not be swapped until
	// FindOverlaps is done.
	if (overlapsKept && !changedSinceOverlaps[ui] && !changedSinceOverlaps[uj])
		return std::binary_search(overlaps.begin(), overlaps.end(), MakePair(i, j, true, {}));
	return solver.Overlap(shapes[ui], shapes[uj]);
}

// Gives a pair the same order whichever way the sweep met it, so that steps can be compared. The
// older collider comes first, but with triggerFirst a lone trigger does: a plain collider 5 and a
// trigger 8 become (8, 5). The normal and bodies are swapped along, so the normal still points
// from a to b.
PhysicsSystem::Pair PhysicsSystem::MakePair(int i, int j, bool triggerFirst, Vec3 normal) const {
	Collider* a = colliders[static_cast<size_t>(i)];
	Collider* b = colliders[static_cast<size_t>(j)];
	bool swap = b->CreationId() < a->CreationId();
	if (triggerFirst && a->isTrigger != b->isTrigger) swap = b->isTrigger;
	if (swap) {
		std::swap(a, b);
		normal = -normal;
	}
	int bodyA = bodyOf[static_cast<size_t>(i)], bodyB = bodyOf[static_cast<size_t>(j)];
	if (swap) std::swap(bodyA, bodyB);
	return {a, b, a->CreationId(), b->CreationId(), normal, bodyA, bodyB};
}

void PhysicsSystem::Diff(const std::vector<Pair>& before, const std::vector<Pair>& after,
                         std::vector<Event>& gone, std::vector<Event>* added, std::vector<Event>* kept) {
	// A merge of two sorted lists: before {A, B} and after {B, C} give exit A, stay B and enter C.
	// Enter and stay carry this step's pair, while exit carries the old one with its old body
	// numbers.
	size_t i = 0, j = 0;
	while (i < before.size() || j < after.size()) {
		if (j == after.size() || (i < before.size() && before[i] < after[j])) {
			gone.push_back({EventKind::Exit, before[i++]});
		} else if (i == before.size() || after[j] < before[i]) {
			if (added) added->push_back({EventKind::Enter, after[j]});
			++j;
		} else {
			if (kept) kept->push_back({EventKind::Stay, after[j]});
			++i;
			++j;
		}
	}
}

// --- events -----------------------------------------------------------------------------------

void PhysicsSystem::DispatchTriggers(float step) {
	for (std::vector<Event>* list : {&exits, &enters, &stays}) {
		for (const Event& e : *list) {
			Collider& a = *e.pair.a;
			Collider& b = *e.pair.b;
			// An exit's body numbers come from the step before and may now name other bodies.
			const bool metThisStep = e.kind != EventKind::Exit;
			for (auto [self, other, stepBody] :
			     {std::tuple{&a, &b, e.pair.bodyA}, std::tuple{&b, &a, e.pair.bodyB}})
				CallReceivers(*self, ReceivingBody(*self, stepBody, metThisStep), *other,
				              [&, other = other](Component& c) {
					              switch (e.kind) {
					              case EventKind::Enter:
						              ComponentHooks::TriggerEnter(c, *other);
						              break;
					              case EventKind::Stay:
						              ComponentHooks::TriggerStay(c, *other, step);
						              break;
					              case EventKind::Exit:
						              ComponentHooks::TriggerExit(c, *other);
						              break;
					              }
				              });
		}
		list->clear();
	}
}

Rigidbody* PhysicsSystem::ReceivingBody(Collider& collider, int stepBody, bool metThisStep) const {
	// The number found in this step is good only while no callback has changed the registry or the
	// hierarchy. Otherwise, or when that body is dead or disabled, the collider is asked for its
	// body directly.
	if (metThisStep && bodiesKnown && !sharedBodyObjects && bodiesFoundAt == SceneObject::HierarchyStamp()) {
		if (stepBody < 0) return nullptr;
		Rigidbody* body = bodies[static_cast<size_t>(stepBody)];
		if (body->IsAlive() && body->Enabled()) return body;
	}
	return collider.AttachedRigidbody();
}

void PhysicsSystem::DispatchCollisions() {
	for (std::vector<Event>* list : {&collisionExits, &collisionEnters}) {
		for (const Event& e : *list) {
			Collider& a = *e.pair.a;
			Collider& b = *e.pair.b;
			// The stored normal points from a to b; each side is given the one that points from
			// the other collider towards itself.
			for (auto [self, other, normal] :
			     {std::tuple{&a, &b, -e.pair.normal}, std::tuple{&b, &a, e.pair.normal}}) {
				// Ends the pair for both sides, so when the first side's callbacks destroy either
				// collider the second side is not called.
				if (!self->IsAlive() || !other->IsAlive()) break;
				Rigidbody* selfBody = self->AttachedRigidbody();
				Collision collision{other, other->AttachedRigidbody(), normal, {}};
				// Own velocity minus the other's, with no body counting as still: (2, 0, 0)
				// against (-1, 0, 0) gives (3, 0, 0), and the other side sees the opposite.
				collision.relativeVelocity =
				    (selfBody ? selfBody->velocity : Vec3::Zero()) -
				    (collision.rigidbody ? collision.rigidbody->velocity : Vec3::Zero());
				CallReceivers(*self, selfBody, *other, [&](Component& c) {
					if (e.kind == EventKind::Exit)
						ComponentHooks::CollisionExit(c, collision);
					else
						ComponentHooks::CollisionEnter(c, collision);
				});
			}
		}
		list->clear();
	}
}

} // namespace Engine
