#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/ClipRecipes.h"
#include "engine/util/Log.h"

namespace Engine {

AudioClipLibrary::AudioClipLibrary() {
	for (std::string_view name : ClipRecipes::Names())
		Add(std::make_shared<AudioClip>(std::string(name), ClipRecipes::Synthesize(name)));
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
	auto it = clips.find(name);
	if (it != clips.end()) return it->second;
	if (warned.insert(std::string(name)).second) Log::Warning("Audio clip not found: " + std::string(name));
	return std::make_shared<AudioClip>(std::string(name), std::vector<int16_t>{});
}

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
	if (!clip) return;
	std::string name = clip->Name();
	clips[name] = std::move(clip);
}

} // namespace Engine
