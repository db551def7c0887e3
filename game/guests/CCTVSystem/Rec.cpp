/*
 * Builds one endless fade in Awake and lets showing and hiding merely play and pause it.
 */
#include "game/guests/CCTVSystem/Rec.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void Rec::Awake() {
	Ui::Image* dot = recCircle.Get();
	if (!dot) return;
	const Handle<Ui::Image> h = recCircle;
	sequence = Tw::NewSequence();
	// Restart jumps back to the starting alpha instead of fading in. It is left paused here
	// because OnEnable starts it.
	sequence
	    .Append(Tw::To<float>(
	        AnyHandle(h), [h] { return h.Get() ? h.Get()->GetColor().a : 0.0f; },
	        [h](float a) {
		        if (Ui::Image* image = h.Get()) {
			        Color c = image->GetColor();
			        c.a = a;
			        image->SetColor(c);
		        }
	        },
	        0.0f, FadeSeconds))
	    .SetLoops(-1, Tw::LoopType::Restart)
	    .SetAutoKill(false)
	    .SetLink(Object())
	    .Pause();
}

void Rec::OnEnable() {
	sequence.Play();
}

void Rec::OnDisable() {
	sequence.Pause();
}
