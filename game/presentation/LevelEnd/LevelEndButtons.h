#pragma once
// The two ways a level ends. ButtonSuccess moves on: attempts back to 1, the next level, every
// upgrade back to level 1, and after level 1 the review moment. ButtonFail counts the attempt and
// restarts the level. Finishing the practice lot opens the saved level rather than counting one.
// The success screen's continuation and the progress panel may both reach for
// these; buttons on one object share a turn per showing, so only the first press ends the level.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LevelEndButton : public Engine::Component {
public:
	// Whether a level-end action already ran on this object since it was last shown.
	bool Ended() const;

protected:
	void OnEnable() override { used = false; }
	// Takes this showing's turn; false when this or a sibling button already took it.
	bool TakeTurn();

private:
	bool used = false;
};

class ButtonSuccess : public LevelEndButton {
public:
	// Raised when the level just passed was level 1: the review prompt is bound here.
	Engine::Event<> OnReviewMoment;

	void OnClick();
};

class ButtonFail : public LevelEndButton {
public:
	void OnClick();
};
