#pragma once
// The hold-to-clean zone of a CleanableObject. A body tagged "Player" or "Cleaner" standing in it
// adds its step time, times its work-speed rate, toward `timer`; at the timer the object is cleaned
// and the zone hides. Leaving keeps the progress, so a half-cleaned object finishes later. The zone
// shows and hides only by its scale: at scale 0 it takes no contacts.

#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

class CleanableObject;
class CleanAreaManager;

class CleanObjectTrigger : public Engine::Component {
public:
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr std::string_view CleanerTag = "Cleaner";
	static constexpr float ScaleSeconds = 0.1f; // the zone's show and hide, and the marker's pulse
	static constexpr float MarkerGrowth = 1.5f; // the marker while someone cleans

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> interactionCanvas; // the floor marker
	Engine::Handle<CleanableObject> cleanableObject;
	float timer = 1.0f;                      // seconds at rate 1, > 0
	Engine::Handle<Engine::Ui::Image> image; // fill = time / timer
	Engine::Handle<Engine::ParticleSystem> particle;
	bool isPlayerMobActive = false; // the player shows its mop inside
	Engine::Vec3 interactionCanvasScale{1.25f, 1.25f, 1.25f};
	bool isScaleAnim = false; // false: the zone starts hidden

	// Scales the zone to its shown scale (true) or to 0 (false) in 0.1 s.
	void ActivateTrigger(bool activate);
	float Time() const { return time; }
	Engine::Vec3 FirstScale() const { return firstScale; }

protected:
	void Awake() override;
	void Start() override;
	void OnEnable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	static bool IsWorker(const Engine::Collider& other);
	void SetBar(float value) const;
	void ScaleMarker(float factor) const;
	void Finish();

	float time = 0.0f; // seconds of cleaning so far, kept when the worker leaves
	Engine::Vec3 firstScale{1, 1, 1};
	bool shownBeforeStart = false;
	Engine::Handle<CleanAreaManager> cleanAreaManager; // for the cleaning sound
};
