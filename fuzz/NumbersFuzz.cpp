// Culture-aware number text: strict parsing of any bytes never crashes, and every value that parses
// formats back to text that parses to the same value (the round trip saves and labels rely on).
// Custom patterns of any bytes format without crashing.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzInput.h"

namespace {

template <class T> void RoundTrip(T value, const Engine::Culture& culture) {
	const std::string text = std::is_same_v<T, float>
	                             ? Engine::FormatFloat(static_cast<float>(value), culture)
	                             : Engine::FormatDouble(static_cast<double>(value), culture);
	if (!std::isfinite(value)) return;
	std::optional<T> back;
	if constexpr (std::is_same_v<T, float>)
		back = Engine::TryParseFloat(text, culture);
	else
		back = Engine::TryParseDouble(text, culture);
	if (!back || std::memcmp(&*back, &value, sizeof value) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	const Engine::Culture& culture = input.PickCulture();
	const std::string_view text = input.Rest();
	Engine::LogCapture quiet;

	if (auto f = Engine::TryParseFloat(text, culture)) RoundTrip(*f, culture);
	if (auto d = Engine::TryParseDouble(text, culture)) RoundTrip(*d, culture);
	if (auto i = Engine::TryParseInt(text, culture))
		if (Engine::TryParseInt(Engine::FormatInt(*i, culture), culture) != i) std::abort();

	// The raw bytes as numbers, so every bit pattern (NaN, denormals, extremes) is formatted too.
	if (text.size() >= sizeof(double)) {
		double d;
		float f;
		std::memcpy(&d, text.data(), sizeof d);
		std::memcpy(&f, text.data(), sizeof f);
		RoundTrip(d, culture);
		RoundTrip(f, culture);
		const std::string_view pattern = text.substr(sizeof d, 64);
		Engine::FormatCustom(d, pattern, culture);
		Engine::FormatCustom(f, pattern, culture);
	}
	return 0;
}
