/*
 * Builds the recipe clips on a worker thread and serves them by name, with each access passing
 * through Ready, which collects the worker's result on first use.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/ClipRecipes.h"
#include "engine/util/Log.h"

namespace Engine {

AudioClipLibrary::AudioClipLibrary()
    : synthesized(std::async(std::launch::async, [] {
	      // The worker fills a map of its own and hands it over through the future, so the members
	      // need no lock.
	      Clips made;
	      for (std::string_view name : ClipRecipes::Names())
		      made[std::string(name)] =
		          std::make_shared<AudioClip>(std::string(name), ClipRecipes::Synthesize(name));
	      return made;
      })) {}

AudioClipLibrary::Clips& AudioClipLibrary::Ready() {
	// get leaves the future invalid, so the wait and the assignment happen once.
	if (synthesized.valid()) clips = synthesized.get(); // every other path to the clips comes here first
	return clips;
}

bool AudioClipLibrary::Has(std::string_view name) {
	return Ready().find(name) != clips.end();
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
	Clips& ready = Ready();
	auto it = ready.find(name);
	if (it != ready.end()) return it->second;
	if (warned.insert(std::string(name)).second) Log::Warning("Audio clip not found: " + std::string(name));
	return std::make_shared<AudioClip>(std::string(name), std::vector<int16_t>{});
}

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
	if (!clip) return;
	std::string name = clip->Name();
	// Ready must come first: collecting the result later would replace the whole map and lose the
	// added clip.
	Ready()[name] = std::move(clip);
}

} // namespace Engine
