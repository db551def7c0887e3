/*
 * Keeps a list of the objects the cameras see, fed by two bus events while enabled, and arms or
 * disarms the button as that list fills or empties. A push messages the listed objects, empties
 * the list and disarms, and a later in-view event arms it again. The siren and light are started
 * by the first push alone.
 */
#include "game/guests/CCTVSystem/AlertButton.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/ExtensionMethods.h"
#include "game/guests/CCTVSystem/Button3D.h"
#include "game/guests/CCTVSystem/CCTVSystem.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void AlertButton::OnEnable() {
	EventManager::StartListening(CCTVSystem::InViewEvent, *this, &AlertButton::AddObjectOfInterest);
	EventManager::StartListening(CCTVSystem::OffscreenEvent, *this, &AlertButton::RemoveObjectOfInterest);
}

void AlertButton::OnDisable() {
	EventManager::StopListening(CCTVSystem::InViewEvent, *this, &AlertButton::AddObjectOfInterest);
	EventManager::StopListening(CCTVSystem::OffscreenEvent, *this, &AlertButton::RemoveObjectOfInterest);
}

void AlertButton::AddObjectOfInterest(SceneObject& obj) {
	const bool listed = std::any_of(objectsOfInterest.begin(), objectsOfInterest.end(),
	                                [&](const Handle<SceneObject>& h) { return h.Get() == &obj; });
	// Each camera check reports an object again while it stays in view, so only a new one is
	// stored.
	if (!listed) objectsOfInterest.push_back(obj.GetHandle());
	if (!objectsOfInterest.empty()) Activate();
}

void AlertButton::RemoveObjectOfInterest(SceneObject& obj) {
	std::erase_if(objectsOfInterest, [&](const Handle<SceneObject>& h) { return h.Get() == &obj; });
	if (objectsOfInterest.empty()) Deactivate();
}

void AlertButton::Activate() {
	SetArmed(true, activeColor, GlassOpenDegrees);
}

void AlertButton::Deactivate() {
	SetArmed(false, inactiveColor, 0.0f);
}

void AlertButton::SetArmed(bool armed, Color color, float glassDegrees) {
	if (MeshRenderer* body = buttonRenderer.Get()) {
		// The colour fade can outlive the renderer, so its callbacks hold a handle and look it up
		// each time, doing nothing once it is gone.
		const Handle<MeshRenderer> h = HandleOf(*body);
		Tw::To<Color>(
		    AnyHandle(h), [h] { return h.Get() ? h.Get()->material.color : Color::White(); },
		    [h](Color c) {
			    if (MeshRenderer* r = h.Get()) r->material.color = c;
		    },
		    color, StateSeconds);
	}
	// Both the 3D and the on-screen button switch at once, without waiting for the quarter-second
	// fade.
	if (Button3D* pushed = button3D.Get()) pushed->pushable = armed;
	if (Ui::Button* onScreen = button.Get()) onScreen->interactable = armed;
	if (Transform* glass = buttonGlass.Get()) Tw::DOLocalRotate(*glass, {glassDegrees, 0, 0}, StateSeconds);
}

void AlertButton::PushAlertButton() {
	// Walks a copy, because a receiver may cause objects to be added or removed while the messages
	// go out.
	const auto seen = objectsOfInterest;
	for (const auto& h : seen)
		if (SceneObject* obj = h.Get())
			obj->SendMessage("ActivateUIPointer", {}, SendOptions::RequireReceiver);
	objectsOfInterest.clear();
	Deactivate();
	if (alarmRan) return;
	alarmRan = true;
	SoundAlarm();
}

void AlertButton::SoundAlarm() {
	if (AudioSource* siren = alarmSource.Get()) {
		// The source is enabled before the fade and disabled again when the fade out completes.
		siren->SetEnabled(true);
		const Handle<AudioSource> h = HandleOf(*siren);
		alarmSequence = Tw::NewSequence();
		// Half a second up, five seconds held and half a second down: six seconds in all.
		alarmSequence.Append(ExtensionMethods::DOVolume(*siren, 1.0f, SirenFadeSeconds))
		    .AppendInterval(SirenHoldSeconds)
		    .Append(ExtensionMethods::DOVolume(*siren, 0.0f, SirenFadeSeconds).OnComplete([h] {
			    if (AudioSource* s = h.Get()) s->SetEnabled(false);
		    }))
		    .SetLink(Object());
	}
	if (Light* light = alarmLight.Get()) {
		const Handle<Light> h = HandleOf(*light);
		auto flash = [h](float to) {
			return Tw::To<float>(
			    AnyHandle(h), [h] { return h.Get() ? h.Get()->intensity : 0.0f; },
			    [h](float v) {
				    if (Light* l = h.Get()) l->intensity = v;
			    },
			    to, FlashSeconds);
		};
		lightSequence = Tw::NewSequence();
		// One loop is a rise to 4 and a fall to 0 at 0.5 s each, so five loops take 5 s.
		lightSequence.Append(flash(FlashIntensity)).Append(flash(0.0f)).SetLoops(Flashes).SetLink(Object());
	}
}
