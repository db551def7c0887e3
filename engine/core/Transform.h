#pragma once
// Position, rotation and scale of a SceneObject in its parent's space, and the object tree. Every
// object has exactly one, its first component. World values are derived from the parent chain on
// each read; Euler angles are degrees (Z, then X, then Y) and read back in [0, 360).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class Space { Self, World };

class Transform : public Component {
public:
	Vec3 Position() const;
	void SetPosition(Vec3 world);
	Vec3 LocalPosition() const { return localPosition; }
	void SetLocalPosition(Vec3 local) { localPosition = local; }
	Quat Rotation() const;
	void SetRotation(Quat world);
	Quat LocalRotation() const { return localRotation; }
	void SetLocalRotation(Quat local) { localRotation = Normalize(local); }
	Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
	void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
	Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
	void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
	Vec3 LocalScale() const { return localScale; }
	void SetLocalScale(Vec3 scale) { localScale = scale; }
	Vec3 LossyScale() const; // product of scales up the chain (rotation shear ignored)
	void SetPositionAndRotation(Vec3 position, Quat rotation);

	Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
	void SetForward(Vec3 forward) { SetRotation(Quat::LookRotation(forward)); }
	Vec3 Up() const { return Rotation() * Vec3::Up(); }
	void SetUp(Vec3 up) { SetRotation(Quat::FromToRotation(Vec3::Up(), up)); }
	Vec3 Right() const { return Rotation() * Vec3::Right(); }

	// The tree. SetParent(p, true) keeps the world pose, false keeps the local values; the new
	// child goes last; old and new parents get OnTransformChildrenChanged at once.
	Transform* Parent() const { return parent; }
	void SetParent(Transform* newParent, bool worldPositionStays = true);
	int ChildCount() const { return static_cast<int>(children.size()); }
	Transform& GetChild(int index) const { return *children.at(static_cast<size_t>(index)); }
	const std::vector<Transform*>& Children() const { return children; }
	int SiblingIndex() const;
	void SetSiblingIndex(int index);
	void SetAsFirstSibling() { SetSiblingIndex(0); }
	void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
	Transform* Find(std::string_view pathOrName) const; // "a/b/c" relative to this
	Transform* Root();
	bool IsChildOf(const Transform& ancestor) const; // self counts

	Vec3 TransformPoint(Vec3 local) const;
	Vec3 InverseTransformPoint(Vec3 world) const;
	Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
	Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }
	Vec3 TransformVector(Vec3 local) const; // with scale

	void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
	void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
	void RotateAround(Vec3 point, Vec3 axis, float degrees);
	void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
	void LookAt(const Transform& target, Vec3 up = Vec3::Up()) { LookAt(target.Position(), up); }
	void Translate(Vec3 delta, Space space = Space::Self);

	glm::mat4 LocalToWorldMatrix() const;
	glm::mat4 WorldToLocalMatrix() const;

private:
	friend class SceneObject;
	friend class Runtime;
	void DetachFromParent();
	void NotifyChildrenChanged();

	Vec3 localPosition;
	Quat localRotation;
	Vec3 localScale = Vec3::One();
	Transform* parent = nullptr;
	std::vector<Transform*> children;
};

} // namespace Engine
