#pragma once
// A sound as 16-bit mono PCM at SampleRate. Clips are immutable once made and shared by every
// source that plays them; the game's clips are synthesized when a runtime first asks for one, from
// the named recipes in ClipRecipes.h, so no sound files ship with the game.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
	static constexpr int SampleRate = 22050; // samples per second, mono

	// The clip of that name from the current runtime's library. An unknown name gives a silent
	// empty clip (Length 0) and one warning per name, so a misspelt sound is quiet, not fatal.
	static std::shared_ptr<AudioClip> Get(std::string_view name);

	AudioClip(std::string name, std::vector<int16_t> samples);

	const std::string& Name() const { return name; }
	float Length() const; // seconds
	bool IsEmpty() const { return samples.empty(); }
	const std::vector<int16_t>& Samples() const { return samples; }
	// Unique per clip made in this process: the mixer keys its converted copies by it, since a
	// freed clip's address may be reused by a new one.
	uint64_t Id() const { return id; }

private:
	std::string name;
	std::vector<int16_t> samples;
	uint64_t id;
};

} // namespace Engine
