#pragma once
// The current runtime's clips by name. Every recipe is synthesized when the library is made (the
// first AudioClip::Get of a runtime), so a frame never pays for synthesis.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioClipLibrary : public RuntimeSystem {
public:
	AudioClipLibrary();

	// The named clip; an unknown name gives a silent empty clip and a warning once per name.
	std::shared_ptr<AudioClip> Find(std::string_view name);
	// Adds or replaces a clip (content with its own sounds, tests).
	void Add(std::shared_ptr<AudioClip> clip);
	bool Has(std::string_view name) const { return clips.find(name) != clips.end(); }

private:
	std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
	std::set<std::string, std::less<>> warned;
};

} // namespace Engine
