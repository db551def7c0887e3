#include "engine/audio/AudioClip.h"

#include <atomic>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Only an identity counter, never state a test could observe.
std::atomic<uint64_t> nextClipId{1};
} // namespace

std::shared_ptr<AudioClip> AudioClip::Get(std::string_view name) {
	return Runtime::Current().Get<AudioClipLibrary>().Find(name);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name(std::move(name)), samples(std::move(samples)), id(nextClipId++) {}

float AudioClip::Length() const {
	return static_cast<float>(samples.size()) / static_cast<float>(SampleRate);
}

} // namespace Engine
