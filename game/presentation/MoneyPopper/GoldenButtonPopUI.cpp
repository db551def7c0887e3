/*
 * Passes a golden-button token's flight to PopUI's shared Fly, with the share unchanged.
 */
#include "game/presentation/MoneyPopper/GoldenButtonPopUI.h"

void GoldenButtonPopUI::Pop(Engine::Vec3 scatter, Engine::Vec3 target, float value, bool hasInterval,
                            float interval) {
	Fly(scatter, target, static_cast<float>(value), hasInterval, interval);
}
