#pragma once
// The game's sounds as recipes: short layers of simple waveforms with envelopes, mixed into 16-bit
// PCM at AudioClip::SampleRate. Pure and deterministic (the noise comes from a fixed generator), so
// the same name always gives the same samples.
//
// Names: "buy", "pickup", "drop", "catch", "dive", "trash", "cash1", "cash2", "cash3", "click",
// "flush", "alarm", "horn", "paper", and the seamless loops "mower" (1 s) and "music" (4 s).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::ClipRecipes {

std::span<const std::string_view> Names();
// The samples of a named recipe; empty for an unknown name.
std::vector<int16_t> Synthesize(std::string_view name);

} // namespace Engine::ClipRecipes
