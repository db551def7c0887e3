/*
 * Hands out the generator held by the current runtime's OutfitGenerator, so successive callers
 * advance one shared sequence.
 */
#include "game/guests/Outfits/OutfitRng.h"

#include "engine/core/Runtime.h"

namespace {
struct OutfitGenerator : Engine::RuntimeSystem {
	Engine::Rng rng{Engine::Runtime::Current().Options().seed, 0x0dd5u}; // its own stream
};
} // namespace

Engine::Rng& OutfitRng() {
	return Engine::Runtime::Current().Get<OutfitGenerator>().rng;
}
