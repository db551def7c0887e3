/*
 * Checks how a culture is found by name and what separators it carries, how the current culture is
 * switched, and how locale names and environment variables lead to a culture. The current culture
 * and the locale variables belong to the whole process, so the tests that change them run in
 * fixtures whose TearDown undoes the change. A test added here that touches either needs the same
 * fixture, or its outcome will depend on test order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/util/Culture.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;

TEST(CultureTest, PresetSeparators) {
	struct Case {
		const char *name, *decimal, *group;
	};
	const Case cases[] = {
	    {"", ".", ","},           {"en-US", ".", ","}, {"de-DE", ",", "."},
	    {"fr-FR", ",", "\u202F"}, {"tr-TR", ",", "."},
	};
	for (const Case& c : cases) {
		const Culture* culture = Culture::Find(c.name);
		ASSERT_NE(culture, nullptr) << c.name;
		EXPECT_EQ(culture->Name(), c.name);
		EXPECT_EQ(culture->DecimalSeparator(), c.decimal) << c.name;
		EXPECT_EQ(culture->GroupSeparator(), c.group) << c.name;
	}
	// Compares pointers, so the underscore and hyphen spellings must resolve to one shared object,
	// not to two equal ones.
	EXPECT_EQ(Culture::Find("de_DE"), Culture::Find("de-DE"));
	EXPECT_EQ(Culture::Find("xx-XX"), nullptr);
}

// Puts the current culture back to invariant, as a fresh runtime has it.
class CurrentCultureTest : public testing::Test {
protected:
	void TearDown() override { Culture::SetCurrent(""); }
};

TEST_F(CurrentCultureTest, SetCurrentFallsBackToEnUsWithAWarning) {
	EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
	Culture::SetCurrent("de-DE");
	EXPECT_EQ(Culture::Current().Name(), "de-DE");

	// Capturing starts after the valid switch to de-DE, so the single counted warning can only
	// come from the unknown name.
	LogCapture log;
	Culture::SetCurrent("klingon");
	EXPECT_EQ(Culture::Current().Name(), "en-US");
	EXPECT_EQ(log.Count(LogLevel::Warning), 1);
	ExpectLog(LogLevel::Warning, "unknown culture \"klingon\", using en-US");
}

TEST(CultureTest, LocaleNames) {
	EXPECT_EQ(Culture::NameFromLocale("de_DE.UTF-8"), "de-DE");
	EXPECT_EQ(Culture::NameFromLocale("fr_FR@euro"), "fr-FR");
	EXPECT_EQ(Culture::NameFromLocale("tr_TR"), "tr-TR");
	// Both of these map to the empty name, which finds the invariant culture, yet FromEnvironment
	// answers en-US for LANG=C in the table below.
	EXPECT_EQ(Culture::NameFromLocale("C.UTF-8"), "");
	EXPECT_EQ(Culture::NameFromLocale("POSIX"), "");
}

// Sets the locale variables for one case and restores the process environment afterwards.
class EnvironmentCultureTest : public testing::Test {
protected:
	static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

	void SetUp() override {
		for (const char* name : Variables) {
			const char* value = std::getenv(name);
			// Copies the text, because a later setenv may invalidate the pointer getenv returned;
			// nullopt keeps an unset variable apart from an empty one.
			saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
		}
	}
	void TearDown() override {
		for (size_t i = 0; i < saved.size(); ++i)
			Set(Variables[i], saved[i] ? saved[i]->c_str() : nullptr);
	}
	static void Set(const char* name, const char* value) {
		if (value)
			setenv(name, value, 1);
		else
			unsetenv(name);
	}

	std::vector<std::optional<std::string>> saved;
};

TEST_F(EnvironmentCultureTest, FirstSetVariableDecides) {
	struct Case {
		const char *lcAll, *lcNumeric, *lang, *expected;
	};
	const Case cases[] = {
	    {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
	    {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR"},
	    {"tr_TR.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "tr-TR"},
	    {"", nullptr, "tr_TR", "tr-TR"}, // empty counts as unset
	    {nullptr, nullptr, "C", "en-US"},
	    {nullptr, nullptr, "ja_JP.UTF-8", "en-US"},
	    {nullptr, nullptr, nullptr, "en-US"},
	};
	for (const Case& c : cases) {
		// Writes all three variables for every row, with null unsetting, so neither the previous
		// row nor the machine's own locale leaks in.
		Set("LC_ALL", c.lcAll);
		Set("LC_NUMERIC", c.lcNumeric);
		Set("LANG", c.lang);
		EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected) << (c.lang ? c.lang : "(none)");
	}
}

} // namespace
