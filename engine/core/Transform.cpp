#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Assert.h"

namespace Engine {

glm::mat4 Transform::LocalToWorldMatrix() const {
	glm::mat4 local = TRS(localPosition, localRotation, localScale);
	return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
	return glm::inverse(LocalToWorldMatrix());
}

Vec3 Transform::Position() const {
	return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
	localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
	return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
	localRotation = Normalize(parent ? parent->Rotation().Inverse() * world : world);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
	SetPosition(position);
	SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
	return parent ? Scale(parent->LossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
	glm::vec4 p = LocalToWorldMatrix() * glm::vec4(local.x, local.y, local.z, 1.0f);
	return {p.x, p.y, p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
	glm::vec4 p = WorldToLocalMatrix() * glm::vec4(world.x, world.y, world.z, 1.0f);
	return {p.x, p.y, p.z};
}

Vec3 Transform::TransformVector(Vec3 local) const {
	glm::vec4 p = LocalToWorldMatrix() * glm::vec4(local.x, local.y, local.z, 0.0f);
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
		localRotation = Normalize(localRotation * q);
	else
		SetRotation(q * Rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
	Quat q = Quat::AngleAxis(degrees, axis);
	if (space == Space::Self)
		localRotation = Normalize(localRotation * q);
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
