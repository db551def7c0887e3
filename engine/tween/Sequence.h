#pragma once
// A tween made of tweens on one timeline. Append puts a tween after everything so far, Join starts
// it with the last one added, Insert at a given second; the Prepend forms push the whole timeline
// later. Callbacks fire when the playhead reaches their second. Build a sequence in the call that
// makes it: once it has played, additions are refused with a warning, as are tweens that have
// already played or sit in another sequence. A sequence's own ease (Linear unless set) maps its
// whole timeline; nested tweens keep their own eases.

#include "engine/tween/Tween.h"

namespace Engine::Tw {

class Sequence : public TweenControls<Sequence> {
public:
	Sequence() = default;
	explicit Sequence(TweenId id) : TweenControls(id) {}
	operator Tween() const { return Tween(id); }

	Sequence& Append(Tween tween);
	Sequence& Join(Tween tween);
	Sequence& Insert(float atSeconds, Tween tween);
	Sequence& Prepend(Tween tween);
	Sequence& AppendInterval(float seconds);
	Sequence& PrependInterval(float seconds);
	Sequence& AppendCallback(Fn fn);
	Sequence& InsertCallback(float atSeconds, Fn fn);
};

Sequence NewSequence();

} // namespace Engine::Tw
