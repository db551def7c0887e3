#pragma once
// The outfits' generator: apart from the engine's, so dressing a guest does not shift the draws of
// the day's play; seeded from the runtime's seed, so a headless day still replays exactly.

#include "engine/util/Rng.h"

Engine::Rng& OutfitRng();
