// The main of every test executable: GoogleTest with the log guard watching each test.

#include <gtest/gtest.h>

#include "tests/support/LogGuard.h"

int main(int argc, char** argv) {
	testing::InitGoogleTest(&argc, argv);
	// The listener list owns what it is given.
	testing::UnitTest::GetInstance()->listeners().Append(new Engine::LogGuard);
	return RUN_ALL_TESTS();
}
