#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Assert.h"

namespace Engine {

namespace {

// Writes the value and reports whether that changed it, bit for bit: a transform written with
// what it already holds (an agent standing still, a parked car) keeps its cached world values.
template <class T> bool Store(T& field, const T& value) {
	if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
	field = value;
	return true;
}

} // namespace

// --- cached world values -----------------------------------------------------------------------
// Each value is computed as it always was, from the parent's value of the same kind, so a cached
// read gives the very bits a fresh walk up the chain would. Every value a child caches clears a
// stale bit of its parent on the way, roots included: that is what keeps "a fully stale transform
// has a fully stale subtree" true, so WorldChanged may stop at a fully stale one.

void Transform::WorldChanged() {
	if (stale == StaleAll) return; // its subtree is stale already
	stale = StaleAll;
	++worldVersion;
	for (Transform* c : children)
		c->WorldChanged();
}

void Transform::LocalChanged() {
	++localVersion;
	NoteWatchedWrite();
	WorldChanged();
}

uint32_t Transform::OpenWatch() {
	if (closedWatches.empty()) {
		watchCounts.push_back(0);
		return static_cast<uint32_t>(watchCounts.size() - 1);
	}
	// A reopened count goes on from where it stood, so a transform still set to it from before
	// can only make the new reader look again, never miss a write.
	const uint32_t watch = closedWatches.back();
	closedWatches.pop_back();
	return watch;
}

void Transform::CloseWatch(uint32_t watch) {
	if (watch != 0) closedWatches.push_back(watch);
}

uint64_t Transform::WorldVersion() const {
	// Reading the count counts as a read, so the next write moves it on; the ancestors join in to
	// keep a stale transform's subtree stale.
	for (const Transform* t = this; t && t->stale == StaleAll; t = t->parent)
		t->stale &= ~StaleVersion;
	return worldVersion;
}

const glm::mat4& Transform::WorldMatrix() const {
	if (stale & StaleMatrix) {
		glm::mat4 local = TRS(localPosition, localRotation, localScale);
		worldMatrix = parent ? parent->WorldMatrix() * local : local;
		stale &= ~StaleMatrix;
	}
	return worldMatrix;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
	return WorldMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
	if (stale & StaleInverse) {
		inverseMatrix = glm::inverse(WorldMatrix());
		stale &= ~StaleInverse;
	}
	return inverseMatrix;
}

Vec3 Transform::Position() const {
	if (stale & StalePosition) {
		worldPosition = parent ? parent->TransformPoint(localPosition) : localPosition;
		stale &= ~StalePosition;
	}
	return worldPosition;
}

void Transform::SetPosition(Vec3 world) {
	if (Store(localPosition, parent ? parent->InverseTransformPoint(world) : world)) LocalChanged();
}

void Transform::SetLocalPosition(Vec3 local) {
	if (Store(localPosition, local)) LocalChanged();
}

Quat Transform::Rotation() const {
	if (stale & StaleRotation) {
		worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
		stale &= ~StaleRotation;
	}
	return worldRotation;
}

void Transform::SetRotation(Quat world) {
	if (Store(localRotation, Normalize(parent ? parent->Rotation().Inverse() * world : world)))
		LocalChanged();
}

void Transform::SetLocalRotation(Quat local) {
	if (Store(localRotation, Normalize(local))) LocalChanged();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
	if (Store(localRotation, Quat::Euler(degrees))) LocalChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
	if (Store(localScale, scale)) LocalChanged();
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
	SetPosition(position);
	SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
	if (stale & StaleScale) {
		lossyScale = parent ? Scale(parent->LossyScale(), localScale) : localScale;
		stale &= ~StaleScale;
	}
	return lossyScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
	glm::vec4 p = WorldMatrix() * glm::vec4(local.x, local.y, local.z, 1.0f);
	return {p.x, p.y, p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
	glm::vec4 p = WorldToLocalMatrix() * glm::vec4(world.x, world.y, world.z, 1.0f);
	return {p.x, p.y, p.z};
}

Vec3 Transform::TransformVector(Vec3 local) const {
	glm::vec4 p = WorldMatrix() * glm::vec4(local.x, local.y, local.z, 0.0f);
	return {p.x, p.y, p.z};
}

void Transform::NotifyChildrenChanged() {
	for (const auto& c : GetObject().Components())
		if (c->IsAlive()) ComponentHooks::ChildrenChanged(*c);
}

void Transform::DetachFromParent() {
	if (parent) {
		auto& siblings = parent->children;
		siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	} else {
		GetObject().GetScene().RemoveRoot(GetObject());
	}
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
	if (newParent == parent) return;
	if (newParent && newParent->IsChildOf(*this)) {
		Log::Error("SetParent: cannot parent " + GetObject().Name() + " under its own descendant");
		return;
	}
	Vec3 position = Position();
	Quat rotation = Rotation();
	Vec3 scale = LossyScale();
	Transform* oldParent = parent;
	DetachFromParent();
	parent = newParent;
	WorldChanged();
	SceneObject::HierarchyChanged();
	Scene& newScene = newParent ? newParent->GetObject().GetScene() : GetObject().GetScene();
	if (newParent) {
		newParent->children.push_back(this);
		if (&newScene != &GetObject().GetScene()) Runtime::Current().MoveToScene(GetObject(), newScene);
	} else {
		newScene.AddRoot(GetObject());
	}
	if (worldPositionStays) {
		SetPosition(position);
		SetRotation(rotation);
		Vec3 parentScale = newParent ? newParent->LossyScale() : Vec3::One();
		auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
		localScale = {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)};
		LocalChanged();
	}
	if (oldParent) oldParent->NotifyChildrenChanged();
	if (newParent) newParent->NotifyChildrenChanged();
	// Moving under an inactive parent hides the subtree; under an active one may show it.
	Runtime::Current().RefreshActivation(GetObject());
}

int Transform::SiblingIndex() const {
	if (parent) {
		auto it = std::find(parent->children.begin(), parent->children.end(), this);
		return static_cast<int>(it - parent->children.begin());
	}
	auto roots = GetObject().GetScene().RootObjects();
	auto it = std::find(roots.begin(), roots.end(), &GetObject());
	return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
	if (parent) {
		auto& list = parent->children;
		list.erase(std::remove(list.begin(), list.end(), this), list.end());
		index = std::clamp(index, 0, static_cast<int>(list.size()));
		list.insert(list.begin() + index, this);
		parent->NotifyChildrenChanged();
	} else {
		Scene& scene = GetObject().GetScene();
		scene.RemoveRoot(GetObject());
		scene.AddRoot(GetObject(), index);
	}
}

Transform* Transform::Find(std::string_view path) const {
	const Transform* current = this;
	while (!path.empty()) {
		size_t slash = path.find('/');
		std::string_view part = path.substr(0, slash);
		const Transform* next = nullptr;
		for (Transform* c : current->children)
			if (c->GetObject().Name() == part) {
				next = c;
				break;
			}
		if (!next) return nullptr;
		current = next;
		path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	}
	return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
	Transform* t = this;
	while (t->parent)
		t = t->parent;
	return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
	for (const Transform* t = this; t; t = t->parent)
		if (t == &ancestor) return true;
	return false;
}

void Transform::Rotate(Vec3 euler, Space space) {
	Quat q = Quat::Euler(euler);
	if (space == Space::Self)
		SetLocalRotation(localRotation * q);
	else
		SetRotation(q * Rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
	Quat q = Quat::AngleAxis(degrees, axis);
	if (space == Space::Self)
		SetLocalRotation(localRotation * q);
	else
		SetRotation(q * Rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
	Quat q = Quat::AngleAxis(degrees, axis);
	SetPosition(point + q * (Position() - point));
	SetRotation(q * Rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
	Vec3 d = worldPoint - Position();
	if (d.SqrMagnitude() < 1e-12f) return;
	SetRotation(Quat::LookRotation(d, up));
}

void Transform::Translate(Vec3 delta, Space space) {
	SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

} // namespace Engine
