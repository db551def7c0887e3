// Price and timing formulas of any bytes: Evaluate never crashes or throws, and a result is finite.

#include <cmath>
#include <cstdlib>

#include "engine/data/Formula.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	Engine::LogCapture quiet;
	const auto value = Engine::Formula::Evaluate(input.Rest(), {{"x", 3}, {"level", 12.5}, {"n", -1e300}});
	if (value && !std::isfinite(*value)) std::abort();
	return 0;
}
