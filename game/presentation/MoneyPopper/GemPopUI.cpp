/*
 * Passes a gem token's flight to PopUI's shared Fly, widening the whole share to float.
 */
#include "game/presentation/MoneyPopper/GemPopUI.h"

void GemPopUI::Pop(Engine::Vec3 scatter, Engine::Vec3 target, int value, bool hasInterval, float interval) {
	Fly(scatter, target, static_cast<float>(value), hasInterval, interval);
}
