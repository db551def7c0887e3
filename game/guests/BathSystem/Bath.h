#pragma once
// One bath of the bathhouse. It takes a guest only while free and holding a towel; the player (or a
// janitor) lays the towel by standing in the bath's towel zone. A bath uses its towel up, and half
// the time it also turns dirty: then the towel zone stays hidden until the bath is cleaned.
// Availability never looks at the dirt, so a towel laid by other means makes a dirty bath usable.

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

class CleanableObject;

class Bath : public Engine::Component {
public:
	static constexpr float ZoneSeconds = 0.25f;
	static constexpr float TowelSeconds = 0.5f;
	static constexpr float DoorSeconds = 0.5f;
	static constexpr float DoorOpenYaw = 90.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::SceneObject> prisoner;                  // the guest holding the bath
	Engine::Handle<Engine::SceneObject> towel;                     // the towel model
	Engine::Handle<Engine::Transform> towelPosition, bathPosition; // for the graphs
	Engine::Handle<Engine::SceneObject> censor;
	Engine::Handle<Engine::Transform> door;
	Engine::Handle<Engine::SceneObject> waterParticle;
	Engine::Handle<Engine::Transform> interactionArea; // the towel zone's floor marker
	Engine::Handle<CleanableObject> cleanableObject;
	Engine::Handle<Engine::Collider> towelCollider;
	Engine::Handle<Engine::AudioSource> bathSound; // switched by enabling the source
	bool hasTowel = false;
	Engine::Vec3 towelScale{1, 1, 1}; // taken from the towel model at the first frame

	// 0: the bath turns dirty after use; 1: its towel zone opens at once. Uniform by default.
	std::function<int()> dirtDraw;

	bool IsAvailable() const { return !prisoner.IsAlive() && hasTowel; }
	bool HasTowel() const { return hasTowel; }
	void AddPrisoner(Engine::SceneObject& guest) { prisoner = guest.GetHandle(); }
	void RemovePrisoner() { prisoner = {}; }
	void AddTowel();
	void StartBathing();
	void StopBathing();
	void ActivateInteractionArea();
	void SoundChanged(int state); // 0 mutes, 1 unmutes

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void HideInteractionArea();
	void TurnDoor(float yaw) const;
	void Show(const Engine::Handle<Engine::SceneObject>& part, bool shown) const;
	int DrawDirt() const;
};
