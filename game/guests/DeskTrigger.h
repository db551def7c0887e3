#pragma once
// The reception desk's zone. While a body tagged "Player" or "Receptionist" stands in it, the
// queue's head has arrived at point 0 and a room is free, a 3 s bar fills; full, it serves the head
// ("ProcessingComplete"), counts the "TakeInCustomer" mini-task step, lays 10 notes on the desk pile
// and taps. Blocked or left, the bar shows 0 but the elapsed time is kept, so the check-in resumes.
// The "Desk" pointer shows while someone queues and a room is free.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

class CashSpawner;
class Line;
class RoomManager;
namespace Engine {
class Animator;
}
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class DeskTrigger : public Engine::Component, public IMiniTaskStation {
public:
	static constexpr std::string_view PlayerTag = "Player";
	static constexpr std::string_view ReceptionistTag = "Receptionist";
	static constexpr std::string_view TakeInCustomerStep = "TakeInCustomer";
	static constexpr int NotesPerGuest = 10;
	static constexpr float MarkerSeconds = 0.1f;
	static constexpr float MarkerGrowth = 1.5f;

	// Inspector, in the scene's order.
	TamrokGame::UpgradeSystem::Upgrade* incomeUpgrade = nullptr; // not read
	float processTime = 3.0f;                                    // seconds per guest, > 0
	Engine::Handle<Engine::Ui::Image> fill;                      // fill = time / processTime
	Engine::Handle<Engine::Animator> animator;                   // not read
	Engine::Handle<Line> line;
	Engine::Handle<Engine::AudioSource> paperSound; // switched by enabling the source
	Engine::Handle<Engine::Transform> interactionCanvas;
	Engine::Handle<CashSpawner> cashSpawner;
	Engine::Vec3 interactionCanvasScale{1, 1, 1};

	float Time() const { return time; }
	bool SendsMiniTaskStep(std::string_view key) const override { return key == TakeInCustomerStep; }
	void OnLineUpdated(); // refreshes the "Desk" pointer
	void ToggleUIPointer(bool state);
	void SoundChanged(int state);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	bool CanServe() const;
	void CheckIn();
	void SetFill(float value) const;
	void SetPaperSound(bool on) const;
	void ScaleMarker(float factor) const;

	float time = 0.0f;                       // seconds of check-in so far, kept while blocked or left
	Engine::Handle<RoomManager> roomManager; // taken at the first frame
};
