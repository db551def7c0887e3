#pragma once
// The current runtime's clips by name. Every recipe is synthesized when the library is made (the
// first AudioClip::Get of a runtime), so a frame never pays for synthesis. The synthesis runs on a
// worker thread and the first use of the library waits for it, so a launch that makes the library
// early has its sounds made while the window opens.

#include <future>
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
	bool Has(std::string_view name);

private:
	using Clips = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
	Clips& Ready(); // the clips, once the synthesis is done

	std::future<Clips> synthesized; // valid until the first use takes its clips; waits when destroyed
	Clips clips;
	std::set<std::string, std::less<>> warned;
};

} // namespace Engine
