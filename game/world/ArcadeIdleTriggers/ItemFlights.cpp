/*
 * Shows the move of an item its stack already holds, then gives the landing feedback. The callback
 * keeps the stack by handle: if the pile is gone by then, the rebuild is skipped but tap and sound
 * still come.
 */
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"

#include "engine/services/Haptics.h"
#include "game/framework/ExtensionMethods.h"
#include "game/framework/SettingsManager.h"

using namespace Engine;

namespace ItemFlights {

void Tap() {
	Haptics::Play(HapticPreset::LightImpact);
}

void Play(Sound sound) {
	if (sound == Sound::None) return;
	// Never brings an audio manager up just to play a sound: scenes without one stay silent.
	if (AudioManager* audio = AudioManager::TryInstance())
		audio->PlayAudio(sound == Sound::Pickup ? audio->pickupSound : audio->dropSound);
}

void OntoStack(Resource& item, Stackpack& stack, bool rotate, bool tap, Sound sound) {
	auto* layout = stack.layout.Get();
	// Without a layout there is no landing point, so neither hop nor feedback happens.
	if (!layout) return;
	Transform& base = layout->GetTransform();
	Transform& moved = item.GetTransform();
	Handle<Stackpack> s = HandleOf(stack);
	// The offset is given along the layout's own axes; turning it into world axes makes the
	// landing point follow a rotated pile.
	auto seq = ExtensionMethods::JumpTo(moved, base, Strength, Seconds,
	                                    base.TransformDirection(layout->startPositionOffset));
	if (rotate) seq.Join(ExtensionMethods::RotateTo(moved, base, Seconds));
	seq.AppendCallback([s, tap, sound] {
		if (Stackpack* st = s.Get()) st->RebuildLayout();
		if (tap) Tap();
		Play(sound);
	});
}

} // namespace ItemFlights
