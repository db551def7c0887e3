#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/util/Log.h"

namespace Engine {

namespace {

// The clip as a mono 16-bit WAV image, which the mixer converts to the device's format on load;
// quick-loading raw PCM would only be right if the device happened to open at our exact format.
std::vector<uint8_t> WavImage(const std::vector<int16_t>& samples) {
	const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
	std::vector<uint8_t> out(44 + dataBytes);
	auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
	auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
	std::memcpy(&out[0], "RIFF", 4);
	put32(4, 36 + dataBytes);
	std::memcpy(&out[8], "WAVEfmt ", 8);
	put32(16, 16);
	put16(20, 1); // PCM
	put16(22, 1); // mono
	put32(24, AudioClip::SampleRate);
	put32(28, AudioClip::SampleRate * 2);
	put16(32, 2);
	put16(34, 16);
	std::memcpy(&out[36], "data", 4);
	put32(40, dataBytes);
	if (dataBytes) std::memcpy(&out[44], samples.data(), dataBytes);
	return out;
}

std::vector<int16_t> Resample(const std::vector<int16_t>& in, float pitch) {
	if (in.empty() || std::abs(pitch - 1.0f) < 0.001f) return in;
	const size_t count = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(in.size()) / pitch));
	std::vector<int16_t> out(count);
	for (size_t i = 0; i < count; ++i) {
		const double at = static_cast<double>(i) * pitch;
		const size_t a = std::min(in.size() - 1, static_cast<size_t>(at));
		const size_t b = std::min(in.size() - 1, a + 1);
		const double f = at - static_cast<double>(a);
		out[i] = static_cast<int16_t>(in[a] + (in[b] - in[a]) * f);
	}
	return out;
}

int MixerVolume(const AudioVoice& voice) {
	return voice.muted ? 0
	                   : static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::~MixerAudio() {
	if (opened) {
		Mix_HaltChannel(-1);
		for (auto& [key, chunk] : chunks)
			Mix_FreeChunk(chunk);
		Mix_CloseAudio();
	}
	if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
	if (opened) return true;
	if (failed) return false;
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		failed = true;
		openError = SDL_GetError();
		return false;
	}
	subsystemUp = true;
	// Without a device the driver layer stays up until the backend goes: shutting it down waits for
	// its device watcher to wake (a tenth of a second), which a launch should not.
	if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
		failed = true;
		openError = Mix_GetError();
		return false;
	}
	Mix_AllocateChannels(channelCount);
	opened = true;
	return true;
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioVoice& voice) {
	const int pitchKey = static_cast<int>(std::lround(voice.pitch * 1000.0f));
	auto key = std::make_pair(voice.clip->Id(), pitchKey);
	auto it = chunks.find(key);
	if (it != chunks.end()) return it->second;
	std::vector<uint8_t> wav = WavImage(Resample(voice.clip->Samples(), voice.pitch));
	Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
	if (!chunk) Log::Warning("Audio: could not prepare clip " + voice.clip->Name() + ": " + Mix_GetError());
	chunks[key] = chunk;
	return chunk;
}

int MixerAudio::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
	int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
	if (channel < 0) {
		channelCount *= 2;
		Mix_AllocateChannels(channelCount);
		channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
	}
	return channel;
}

bool MixerAudio::Start(const AudioVoice& voice) {
	if (!Open()) return false;
	if (voice.clip->IsEmpty()) return true; // silent: nothing to hand the mixer
	Mix_Chunk* chunk = ChunkFor(voice);
	if (!chunk) return true;
	const int channel = PlayOnFreeChannel(chunk, voice.loop);
	if (channel < 0) return true; // too many voices: this one is dropped, the game goes on
	Mix_Volume(channel, MixerVolume(voice));
	playing[voice.id] = {channel, chunk};
	return true;
}

void MixerAudio::Stop(const AudioVoice& voice) {
	auto it = playing.find(voice.id);
	if (it == playing.end()) return;
	// The channel may already have finished and been given to another voice: halt only our chunk.
	if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
		Mix_HaltChannel(it->second.channel);
	playing.erase(it);
}

void MixerAudio::SetLevel(const AudioVoice& voice) {
	auto it = playing.find(voice.id);
	if (it != playing.end() && Mix_GetChunk(it->second.channel) == it->second.chunk)
		Mix_Volume(it->second.channel, MixerVolume(voice));
}

void MixerAudio::Ended(const AudioVoice& voice) {
	playing.erase(voice.id);
}

} // namespace Engine
