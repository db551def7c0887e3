// The wayside executable: the game in a window, or headless for a fixed number of frames.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/scenes/BuildList.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Culture.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/SaveData/SaveData.h"

namespace {

int SceneIndex(const Engine::Runtime& rt, const std::string& scene) {
	int index = rt.BuildIndexOf(scene);
	if (index >= 0) return index;
	auto parsed = Engine::TryParseInt(scene, Engine::Culture::Invariant());
	return parsed && *parsed >= 0 && *parsed < rt.SceneCount() ? *parsed : -1;
}

// Headless runs without --data-dir get a scratch folder, so they never touch the player's saves.
std::string ScratchDataDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "wayside-XXXXXX").string();
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	const char* made = mkdtemp(buffer.data());
	return made ? std::string(made) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
	std::string error;
	auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
	if (!parsed) {
		std::fprintf(stderr, "wayside: %s\n%s", error.c_str(), Usage());
		return 2;
	}
	AppOptions app = *parsed;
	if (app.help) {
		std::fputs(Usage(), stdout);
		return 0;
	}
	if (!app.headless) {
		std::fprintf(stderr, "wayside: this build has no window yet; running headless\n");
		app.headless = true;
	}

	Engine::RuntimeOptions options;
	options.backend = app.headless ? Engine::Backend::Headless : Engine::Backend::Real;
	options.seed = app.seed.value_or(app.headless ? 1 : static_cast<unsigned long long>(std::time(nullptr)));
	options.culture = app.culture.empty() ? Engine::Culture::FromEnvironment().Name() : app.culture;
	std::string scratch = app.dataDir.empty() && app.headless ? ScratchDataDir() : std::string();
	options.dataDir = !app.dataDir.empty() ? app.dataDir : !scratch.empty() ? scratch : Engine::Prefs::DefaultDataDir();
	options.screenWidth = app.width;
	options.screenHeight = app.height;
	options.buildList = Content::BuildList();

	int exitCode = 0;
	{
		Engine::Runtime rt(options);
		int first = app.scene ? SceneIndex(rt, *app.scene) : 0;
		if (first < 0) {
			std::fprintf(stderr, "wayside: no scene '%s' in the build list\n", app.scene->c_str());
			exitCode = 1;
		}
		if (first >= 0) rt.LoadScene(first);
		int frames = app.frames ? *app.frames : app.seconds ? static_cast<int>(*app.seconds / app.dt + 0.5f) : 600;
		if (first < 0) frames = 0;
		for (int i = 0; i < frames && !rt.QuitRequested(); ++i) rt.Step(app.dt);
		if (first >= 0)
			std::printf("scene=%s frames=%d money=%s\n", rt.ActiveScene().Name().c_str(), frames,
		            Engine::FormatFloat(SaveData::Money(), Engine::Culture::Invariant()).c_str());
	}
	if (!scratch.empty()) {
		std::error_code ignored;
		std::filesystem::remove_all(scratch, ignored);
	}
	if (app.failOnError && Engine::Log::ErrorCount() > 0) exitCode = 3;
	return exitCode;
}
