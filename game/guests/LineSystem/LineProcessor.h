#pragma once
// A worker station: a floor zone where a body tagged "Player" or "Processor" serves the head of a
// queue. While the head has arrived at point 0, every staying worker adds its step to a 3 s bar
// (two workers serve twice as fast); full, the head is served (AdvanceLine), the sound plays and
// "Working" goes off. While nobody has arrived the bar shows 0 but the elapsed time is kept, so a
// worker waiting for the next guest picks up where the bar stopped; only the last worker leaving
// the zone starts the next guest from 0.

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

class Line;
namespace Engine {
class Animator;
}

class LineProcessor : public Engine::Component {
public:
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr std::string_view ProcessorTag = "Processor";
	static constexpr std::string_view WorkingParameter = "Working";

	// Inspector, in the scene's order.
	float processTime = 3.0f;                        // seconds in the zone per guest, > 0
	Engine::Handle<Engine::Ui::Image> fill;          // fill = time / processTime
	Engine::Handle<Engine::Animator> animator;       // bool "Working"; touched only when active
	Engine::Handle<Line> line;                       // the served queue
	Engine::Handle<Engine::AudioSource> soundEffect; // played once per served guest
	Engine::Event<> OnStartProcess;                  // the first serving step after idle or a block
	Engine::Event<> OnEndProcess;                    // serving blocked, or the last worker left

	bool ProcessStarted() const { return processStarted; }
	float Time() const { return time; } // seconds of the current guest so far
	// Workers standing in the zone, one entry per entry into it.
	const std::vector<Engine::Handle<Engine::SceneObject>>& Processors() const { return processors; }

	void SoundChanged(int state); // 0 mutes, 1 unmutes

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	static bool IsWorker(const Engine::Collider& other);
	void Work(float stepTime);
	void Serve();
	void StopProcess(); // clears processStarted and raises OnEndProcess, once
	void SetFill(float value) const;
	void SetWorking(bool working) const;

	bool processStarted = false;
	float time = 0.0f; // kept while blocked; reset by serving or the last worker leaving
	std::vector<Engine::Handle<Engine::SceneObject>> processors;
};
