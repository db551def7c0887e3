// Data files of any bytes, read as each of the game's asset files: loading logs what is wrong and
// never crashes, wraps a number or throws.

#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetSystem.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	const std::vector<std::string>& files = Content::ShippedFiles();
	const std::string file = files[input.Choose(files.size())] + ".json";
	Engine::LogCapture quiet;
	Engine::Runtime runtime{Engine::RuntimeOptions{}};
	Engine::AssetSystem& assets = Engine::AssetSystem::Current();
	// An empty folder binds every game type (each missing file is named), then the fuzzed text loads.
	Content::LoadGameAssets(assets, "/nonexistent");
	assets.LoadTexts({{file, std::string(input.Rest())}});
	return 0;
}
