// Composite formats of any bytes with every kind of argument: no crash, and the result stays within
// what the format can ask for (no placeholder pads past the width limit).

#include <cstdlib>
#include <limits>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	const Engine::Culture& culture = input.PickCulture();
	const std::string_view format = input.Rest();
	Engine::LogCapture quiet;
	const std::string out = Engine::FormatComposite(format,
	                                                {7, -1250, std::numeric_limits<long long>::min(), 2.35f,
	                                                 -0.0f, 1e300, std::numeric_limits<double>::quiet_NaN(),
	                                                 std::numeric_limits<float>::infinity(), "text", ""},
	                                                culture);
	// Each placeholder is at least "{0}" and writes at most a padded number: about 1000 characters
	// of padding, 400 digits, and the pattern's own literal text.
	if (out.size() > format.size() * 1400 + 64) std::abort();
	return 0;
}
