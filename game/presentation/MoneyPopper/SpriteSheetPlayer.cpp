#include "game/presentation/MoneyPopper/SpriteSheetPlayer.h"

#include <cmath>

#include "engine/core/Time.h"

int SpriteSheetPlayer::FrameAt(double seconds, float framesPerSecond, int frameCount) {
	if (frameCount <= 0) return 0;
	const double frame = std::fmod(seconds * framesPerSecond, static_cast<double>(frameCount));
	// A negative rate runs the loop backwards; fmod keeps the sign, so fold it into range.
	const int index = static_cast<int>(frame < 0 ? frame + frameCount : frame);
	return index >= frameCount ? 0 : index;
}

void SpriteSheetPlayer::Update(float) {
	Engine::Ui::Image* target = image.Get();
	if (!target || frames.empty()) return;
	const int index =
	    FrameAt(Engine::Time::TimeSinceStart(), framesPerSecond, static_cast<int>(frames.size()));
	target->sprite = frames[static_cast<size_t>(index)];
}
