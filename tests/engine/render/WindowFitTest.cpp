// A window larger than the display shrinks to fit and keeps its portrait shape.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Window.h"
#include "tests/support/CaseNames.h"

namespace Engine {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

struct FitCase {
	const char* name;
	glm::ivec2 size, room, fitted;
};

const FitCase FitCases[] = {
    {"FitsAsAsked", {540, 1170}, {1920, 1200}, {540, 1170}},
    {"ExactlyTheRoom", {540, 1170}, {540, 1170}, {540, 1170}},
    {"TallerThanAFullHdDesktop", {540, 1170}, {1920, 1040}, {480, 1040}},
    {"TallerAndWiderThanASmallDisplay", {1080, 2340}, {800, 600}, {276, 600}},
    {"WiderThanANarrowRoom", {540, 1170}, {300, 2000}, {300, 650}},
    {"NeverBelowOnePixel", {10, 2000}, {100, 100}, {1, 100}},
};

class WindowFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, ShrinksToTheRoomKeepingItsShape) {
	const FitCase& c = GetParam();
	EXPECT_EQ(Window::FitInside(c.size, c.room), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFitTest, testing::ValuesIn(FitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine
