#pragma once
// An on/off toggle for one setting ("Sound", "Music" or "Haptic"): the knob slides to maxCirclePos
// (on) or minCirclePos (off) in 0.25 s and the track takes activeColor or deActiveColor. Every
// switch stores the setting and applies it through the settings manager; at its first frame it
// reads the stored state and applies it once, so the screen always matches the store.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class SettingsManager;

class SettingsButton : public Engine::Component {
public:
	static constexpr float SlideSeconds = 0.25f;

	// Inspector, in the scene's order.
	std::string key;
	bool buttonState = false;
	Engine::Handle<Engine::Ui::Image> toggle;       // the knob
	Engine::Handle<Engine::Ui::Image> toggleBg;     // the track
	Engine::Handle<Engine::Ui::Image> toggleCircle; // not read
	float minCirclePos = -50.0f;                    // knob local x when off
	float maxCirclePos = 50.0f;                     // knob local x when on
	Engine::Color activeColor{0.35f, 0.8f, 0.4f, 1};
	Engine::Color deActiveColor{0.5f, 0.5f, 0.55f, 1};

	void ChangeButtonState();
	void ButtonActive() { Switch(true); }
	void ButtonClose() { Switch(false); }
	void SetState();

protected:
	void Start() override;

private:
	void Switch(bool on);
	Engine::Handle<SettingsManager> _settingsManager;
};
