#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/ClipRecipes.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(AudioClipTest, EveryRecipeSoundsWithoutClipping) {
	TestRuntime rt;
	for (std::string_view name : ClipRecipes::Names()) {
		auto clip = AudioClip::Get(name);
		ASSERT_FALSE(clip->IsEmpty()) << name;
		int peak = 0;
		for (int16_t s : clip->Samples())
			peak = std::max(peak, std::abs(static_cast<int>(s)));
		EXPECT_GT(peak, 1000) << name;
		EXPECT_LT(peak, 32767) << name;
	}
	EXPECT_EQ(ClipRecipes::Names().size(), 16u);
	EXPECT_FLOAT_EQ(AudioClip::Get("mower")->Length(), 1.0f);
	EXPECT_FLOAT_EQ(AudioClip::Get("music")->Length(), 4.0f);
	EXPECT_EQ(rt.Log().Lines().size(), 0u);
}

// The recipes are synthesized on a worker: a clip content adds the moment the library is made, while
// that is still running, is what every later lookup finds, and the recipes arrive beside it.
TEST(AudioClipTest, AClipAddedWhileTheRecipesAreMadeReplacesItsRecipe) {
	TestRuntime rt;
	AudioClipLibrary& library = rt.Get().Get<AudioClipLibrary>();
	auto own = std::make_shared<AudioClip>("buy", std::vector<int16_t>(10, 100));
	library.Add(own);
	EXPECT_EQ(AudioClip::Get("buy"), own);
	EXPECT_FALSE(AudioClip::Get("pickup")->IsEmpty());
	EXPECT_TRUE(library.Has("cash1"));
	EXPECT_EQ(rt.Log().Lines().size(), 0u);
}

TEST(AudioClipTest, UnknownNameIsSilentAndWarnsOnce) {
	TestRuntime rt;
	EXPECT_TRUE(AudioClip::Get("kazoo")->IsEmpty());
	EXPECT_FLOAT_EQ(AudioClip::Get("kazoo")->Length(), 0.0f);
	EXPECT_EQ(rt.Log().CountContaining("Audio clip not found: kazoo"), 1);
	ExpectLog(LogLevel::Warning, "Audio clip not found: kazoo");
}

} // namespace
