#pragma once
// The security office's alarm button. Armed (lit, glass cover up, pushable) while a camera shows at
// least one object of interest; pushing it points the guide arrows at what was seen, disarms it,
// and the first time only sounds the siren with a flashing light for five seconds.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

class Button3D;

class AlertButton : public Engine::Component {
public:
	static constexpr float StateSeconds = 0.25f;
	static constexpr float GlassOpenDegrees = 80.0f;
	static constexpr float SirenFadeSeconds = 0.5f, SirenHoldSeconds = 5.0f;
	static constexpr float FlashSeconds = 0.5f, FlashIntensity = 4.0f;
	static constexpr int Flashes = 5;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Button> button;
	Engine::Handle<Button3D> button3D;
	Engine::Handle<Engine::Transform> buttonGlass;
	Engine::Handle<Engine::MeshRenderer> buttonRenderer;
	Engine::Color inactiveColor{0.45f, 0.1f, 0.1f, 1}, activeColor{1.0f, 0.15f, 0.1f, 1};
	Engine::Handle<Engine::AudioSource> alarmSource;
	Engine::Handle<Engine::Light> alarmLight;
	std::vector<Engine::Handle<Engine::SceneObject>> objectsOfInterest;
	Engine::Tw::Sequence alarmSequence, lightSequence;

	void AddObjectOfInterest(Engine::SceneObject& obj);
	void RemoveObjectOfInterest(Engine::SceneObject& obj);
	void Activate();
	void Deactivate();
	void PushAlertButton();
	bool AlarmHasRun() const { return alarmRan; }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void SetArmed(bool armed, Engine::Color color, float glassDegrees);
	void SoundAlarm();

	bool alarmRan = false;
};
