#pragma once
// Position, rotation and scale of a SceneObject in its parent's space, and the object tree. Every
// object has exactly one, its first component. World values are derived from the parent chain and
// kept until this transform or an ancestor is written (or reparented), so reading a still object
// costs nothing; Euler angles are degrees (Z, then X, then Y) and read back in [0, 360).

#include <cstdint>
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
	void SetLocalPosition(Vec3 local);
	Quat Rotation() const;
	void SetRotation(Quat world);
	Quat LocalRotation() const { return localRotation; }
	void SetLocalRotation(Quat local);
	Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
	void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
	Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
	void SetLocalEulerAngles(Vec3 degrees);
	Vec3 LocalScale() const { return localScale; }
	void SetLocalScale(Vec3 scale);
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

	// A count that moves on whenever the world pose may have changed since it was last read: a
	// write to this transform or an ancestor, or a new parent. Equal counts mean the world matrix,
	// position, rotation and scale read the same as then, so a cache built from them still holds.
	uint64_t WorldVersion() const;
	// A count that moves on whenever the local position, rotation or scale changes, so a reader that
	// kept it knows the local pose is as it was without comparing it.
	uint32_t LocalVersion() const { return localVersion; }
	// A numbered count that moves on at every change of the local pose of each transform set to it,
	// and at whatever their components report (NoteWatchedWrite), so a reader of many transforms
	// (the UI layout reads each canvas's tree) may pass over them all while the count stands.
	// Watch 0 is none: it counts, unread.
	static uint32_t OpenWatch();
	static void CloseWatch(uint32_t watch);
	static uint64_t WatchCount(uint32_t watch) { return watchCounts[watch]; }
	void SetWatch(uint32_t value) { watch = value; }
	void NoteWatchedWrite() const { ++watchCounts[watch]; }

private:
	friend class SceneObject;
	friend class Runtime;
	void DetachFromParent();
	void NotifyChildrenChanged();
	// Marks the world values of this transform and its subtree stale after a write.
	void WorldChanged();
	// After a write that changed the local pose: moves LocalVersion on, then WorldChanged.
	void LocalChanged();
	const glm::mat4& WorldMatrix() const;

	// Which cached world values need recomputing. A fully stale transform has a fully stale
	// subtree, so marking stops where it meets one and a burst of writes costs one walk.
	enum Stale : uint8_t {
		StaleMatrix = 1,
		StaleInverse = 2,
		StalePosition = 4,
		StaleRotation = 8,
		StaleScale = 16,
		StaleVersion = 32, // WorldVersion not read since the last write
		StaleAll = 63,
	};

	Vec3 localPosition;
	Quat localRotation;
	Vec3 localScale = Vec3::One();
	Transform* parent = nullptr;
	std::vector<Transform*> children;

	mutable glm::mat4 worldMatrix{1.0f}, inverseMatrix{1.0f};
	mutable Quat worldRotation;
	mutable Vec3 worldPosition, lossyScale;
	mutable uint64_t worldVersion = 0;
	uint32_t localVersion = 0;
	uint32_t watch = 0;
	static inline std::vector<uint64_t> watchCounts = std::vector<uint64_t>(1);
	static inline std::vector<uint32_t> closedWatches;
	mutable uint8_t stale = StaleAll;
};

} // namespace Engine
