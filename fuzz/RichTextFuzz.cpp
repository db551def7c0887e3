// Rich text of any bytes: parsing never crashes, runs carry usable sizes and sprite indices, and the
// runs' text never exceeds the input (tags are only ever dropped or shown).

#include <cstdlib>

#include "engine/ui/RichText.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	const bool rich = input.Choose(4) != 0;
	const std::string_view text = input.Rest();
	Engine::LogCapture quiet;
	const auto runs = Engine::Ui::ParseRichText(text, Engine::Color::White(), 36, rich);
	size_t length = 0;
	for (const Engine::Ui::TextRun& run : runs) {
		if (!(run.size > 0 && run.size <= 2048)) std::abort();
		if (run.sprite < -1 || run.sprite > 65535) std::abort();
		length += run.text.size();
	}
	// "<br>" becomes one "\n", so the text shrinks or stays.
	if (length > text.size()) std::abort();
	return 0;
}
