#pragma once
// The food truck's serving counter. While the queue's head has arrived and a chair is free and
// clean, every physics step of a body tagged "Player" or "Processor" in the zone fills a 3 s bar;
// full, the head is served (it hears the queue's finish event and goes to take a chair). Blocked,
// the bar shows 0 and the work stops, but the time so far is kept. Walking away changes nothing
// until the next step in the zone.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

class Cafeteria;
class Line;
namespace Engine {
class Animator;
}

class CafeteriaLineProcessor : public Engine::Component {
public:
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr std::string_view ProcessorTag = "Processor";
	static constexpr std::string_view WorkParameter = "Work";
	static constexpr float MarkerSeconds = 0.1f;
	static constexpr float MarkerGrowth = 1.5f;

	// Inspector, in the scene's order.
	float processTime = 3.0f; // seconds per guest, > 0
	Engine::Handle<Cafeteria> cafeteria;
	Engine::Handle<Engine::Ui::Image> fill;
	Engine::Handle<Engine::Animator> animator; // bool "Work"; touched only when active
	Engine::Handle<Line> line;
	Engine::Handle<Engine::AudioSource> plateSound; // follows the sound setting; never played
	Engine::Handle<Engine::Transform> interactionCanvas;
	Engine::Event<> OnStartProcess, OnEndProcess;
	Engine::Event<float> OnProcess; // never raised
	bool processStarted = false;
	float time = 0.0f;
	Engine::Vec3 interactionCanvasScale{1, 1, 1}; // the marker's scale at the first frame

	void SoundChanged(int state); // 0 mutes, 1 unmutes

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;

private:
	bool CanServe() const;
	void Block();
	void Work(float stepTime);
	void SetFill(float value) const;
	void SetWork(bool working) const;
	void ScaleMarker(float factor) const;
};
