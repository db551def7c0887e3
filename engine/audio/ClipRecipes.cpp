#include "engine/audio/ClipRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Engine::ClipRecipes {

// Design note: a recipe is a list of layers. Each layer is one waveform whose frequency glides
// linearly from startHz to endHz, starting `at` seconds into the clip for `seconds`, shaped by a
// short attack, an exponential decay (`decay` per second, 0 = held) and a short release, so no layer
// clicks at its ends. Loops keep every layer on whole cycles of the loop length and skip the fades
// at the loop's seams, so the last sample runs into the first.

namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Layer {
	Wave wave;
	float at;      // seconds from the clip start, >= 0
	float seconds; // > 0
	float startHz;
	float endHz;
	float gain;            // 0..1
	float decay = 0;       // per second; 0 keeps the level
	float lowpass = 0;     // 0: none; else a one-pole smoothing factor in (0, 1), smaller is darker
	float wobbleHz = 0;    // amplitude wobble (the mower's engine beat)
	bool seamless = false; // part of a loop: no fades
};

struct Recipe {
	std::string_view name;
	float seconds;
	std::vector<Layer> layers;
};

constexpr float Attack = 0.004f; // seconds
constexpr float Release = 0.01f; // seconds
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

float Oscillator(Wave wave, float phase, uint32_t& noise) {
	const float p = phase - std::floor(phase);
	switch (wave) {
	case Wave::Sine:
		return std::sin(TwoPi * p);
	case Wave::Square:
		return p < 0.5f ? 1.0f : -1.0f;
	case Wave::Triangle:
		return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
	case Wave::Saw:
		return 2.0f * p - 1.0f;
	case Wave::Noise:
		noise = noise * 1664525u + 1013904223u;
		return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
	}
	return 0.0f;
}

float Envelope(const Layer& layer, float t) {
	float level = layer.decay > 0 ? std::exp(-layer.decay * t) : 1.0f;
	if (layer.wobbleHz > 0) level *= 0.8f + 0.2f * std::sin(TwoPi * layer.wobbleHz * t);
	if (layer.seamless) return level;
	level *= std::min(1.0f, t / Attack);
	level *= std::clamp((layer.seconds - t) / Release, 0.0f, 1.0f);
	return level;
}

void Render(const Layer& layer, std::vector<float>& mix, uint32_t& noise) {
	const float rate = static_cast<float>(AudioClip::SampleRate);
	const size_t first = static_cast<size_t>(layer.at * rate);
	const size_t count = static_cast<size_t>(layer.seconds * rate);
	float phase = 0.0f, smooth = 0.0f;
	for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
		const float t = static_cast<float>(i) / rate;
		const float hz = layer.startHz + (layer.endHz - layer.startHz) * (t / layer.seconds);
		float v = Oscillator(layer.wave, phase, noise);
		if (layer.lowpass > 0) v = smooth += layer.lowpass * (v - smooth);
		mix[first + i] += v * layer.gain * Envelope(layer, t);
		phase += hz / rate;
	}
}

Layer Note(Wave wave, float at, float seconds, float hz, float gain, float decay) {
	return {wave, at, seconds, hz, hz, gain, decay};
}

// Four chords of four eighth notes at 120 beats a minute (C, Am, F, G): an arpeggio over a held root.
std::vector<Layer> MusicLayers() {
	constexpr float Step = 0.25f;
	constexpr std::array<std::array<float, 4>, 4> Arpeggios{{
	    {523.25f, 659.25f, 783.99f, 659.25f},
	    {440.00f, 523.25f, 659.25f, 523.25f},
	    {349.23f, 440.00f, 523.25f, 698.46f},
	    {392.00f, 493.88f, 587.33f, 493.88f},
	}};
	constexpr std::array<float, 4> Roots{130.81f, 110.00f, 87.31f, 98.00f};
	std::vector<Layer> layers;
	for (size_t chord = 0; chord < 4; ++chord) {
		const float start = static_cast<float>(chord) * 4 * Step;
		layers.push_back(Note(Wave::Sine, start, 4 * Step, Roots[chord], 0.22f, 0.8f));
		for (size_t n = 0; n < 4; ++n)
			layers.push_back(Note(Wave::Triangle, start + static_cast<float>(n) * Step, Step,
			                      Arpeggios[chord][n], 0.18f, 7.0f));
	}
	return layers;
}

const std::vector<Recipe>& Recipes() {
	static const std::vector<Recipe> recipes{
	    {"buy",
	     0.45f,
	     {Note(Wave::Sine, 0, 0.1f, 659.25f, 0.4f, 6), Note(Wave::Sine, 0.09f, 0.1f, 880, 0.4f, 6),
	      Note(Wave::Sine, 0.18f, 0.27f, 1318.5f, 0.45f, 8)}},
	    {"pickup", 0.12f, {{Wave::Sine, 0, 0.12f, 600, 1200, 0.55f, 12}}},
	    {"drop", 0.15f, {{Wave::Sine, 0, 0.15f, 700, 300, 0.55f, 10}}},
	    {"catch",
	     0.14f,
	     {Note(Wave::Triangle, 0, 0.06f, 900, 0.5f, 20),
	      Note(Wave::Triangle, 0.05f, 0.09f, 1350, 0.45f, 20)}},
	    {"dive", 0.35f, {{Wave::Saw, 0, 0.35f, 900, 150, 0.3f, 4}}},
	    {"trash",
	     0.25f,
	     {{Wave::Noise, 0, 0.25f, 0, 0, 0.45f, 12, 0.3f}, {Wave::Square, 0, 0.2f, 120, 80, 0.15f, 10}}},
	    {"cash1",
	     0.35f,
	     {Note(Wave::Sine, 0, 0.3f, 1568, 0.4f, 10), Note(Wave::Sine, 0.05f, 0.3f, 2093, 0.35f, 10)}},
	    {"cash2",
	     0.35f,
	     {Note(Wave::Sine, 0, 0.3f, 1760, 0.4f, 10), Note(Wave::Sine, 0.05f, 0.3f, 2349.3f, 0.35f, 10)}},
	    {"cash3",
	     0.4f,
	     {Note(Wave::Sine, 0, 0.3f, 1318.5f, 0.35f, 10), Note(Wave::Sine, 0.04f, 0.3f, 1975.5f, 0.3f, 10),
	      Note(Wave::Sine, 0.08f, 0.32f, 2637, 0.25f, 10)}},
	    {"click", 0.03f, {Note(Wave::Square, 0, 0.03f, 2000, 0.35f, 150)}},
	    {"flush",
	     1.2f,
	     {{Wave::Noise, 0, 1.2f, 0, 0, 0.5f, 2, 0.08f}, {Wave::Sine, 0, 1.2f, 180, 90, 0.2f, 1.5f}}},
	    {"alarm",
	     0.8f,
	     {Note(Wave::Square, 0, 0.2f, 880, 0.25f, 0), Note(Wave::Square, 0.2f, 0.2f, 660, 0.25f, 0),
	      Note(Wave::Square, 0.4f, 0.2f, 880, 0.25f, 0), Note(Wave::Square, 0.6f, 0.2f, 660, 0.25f, 0)}},
	    {"horn",
	     0.5f,
	     {Note(Wave::Saw, 0, 0.5f, 311.13f, 0.25f, 0), Note(Wave::Saw, 0, 0.5f, 392, 0.25f, 0)}},
	    {"paper",
	     0.25f,
	     {{Wave::Noise, 0, 0.15f, 0, 0, 0.35f, 20, 0.5f}, {Wave::Noise, 0.09f, 0.15f, 0, 0, 0.3f, 20, 0.5f}}},
	    {"mower",
	     1.0f,
	     {{Wave::Saw, 0, 1.0f, 60, 60, 0.3f, 0, 0, 6, true},
	      {Wave::Square, 0, 1.0f, 120, 120, 0.1f, 0, 0, 6, true},
	      {Wave::Noise, 0, 1.0f, 0, 0, 0.06f, 0, 0.2f, 0, true}}},
	    {"music", 4.0f, MusicLayers()},
	};
	return recipes;
}

std::vector<int16_t> ToPcm(const std::vector<float>& mix) {
	std::vector<int16_t> pcm(mix.size());
	for (size_t i = 0; i < mix.size(); ++i)
		pcm[i] = static_cast<int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
	return pcm;
}

} // namespace

std::span<const std::string_view> Names() {
	static const std::vector<std::string_view> names = [] {
		std::vector<std::string_view> out;
		for (const Recipe& r : Recipes())
			out.push_back(r.name);
		return out;
	}();
	return names;
}

std::vector<int16_t> Synthesize(std::string_view name) {
	auto it =
	    std::find_if(Recipes().begin(), Recipes().end(), [&](const Recipe& r) { return r.name == name; });
	if (it == Recipes().end()) return {};
	std::vector<float> mix(static_cast<size_t>(std::lround(it->seconds * AudioClip::SampleRate)), 0.0f);
	uint32_t noise = 0x9e3779b9u;
	for (const Layer& layer : it->layers)
		Render(layer, mix, noise);
	return ToPcm(mix);
}

} // namespace Engine::ClipRecipes
