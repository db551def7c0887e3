/*
 * Places child objects through the two layout components and compares their local positions with
 * hand-computed ones. Each test hangs children under a root, sets the layout's fields and then
 * calls RebuildLayout, after which the positions are read. Layout3D stacks children by the
 * dimensions of their element component, while LayoutGroup3D places plain children by a style,
 * which the case table covers. The last test asks the group for slot positions and empties it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace TamrokGame::LayoutSystem;

// The checks are non-fatal, so one wrong axis does not hide the other two.
void ExpectNear(Vec3 a, Vec3 b) {
	EXPECT_NEAR(a.x, b.x, 1e-4f);
	EXPECT_NEAR(a.y, b.y, 1e-4f);
	EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class LayoutTest : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
	}
	SceneObject& Child(SceneObject& parent, std::string name = "c") {
		auto& o = rt.Create(std::move(name));
		o.GetTransform().SetParent(&parent.GetTransform(), false);
		return o;
	}
	TestRuntime rt;
};

// Neighbours are half of each size plus the spacing apart: 0.5 + 0.1 + 1 = 1.6 from the first to
// the second, and the same again to the third, which gives 3.2. Reversing only flips the sign.
TEST_F(LayoutTest, Layout3DStacksBySizeWithSpacingAndSkipsInactive) {
	for (bool reverse : {false, true}) {
		auto& root = rt.Create("Stack");
		auto& layout = root.AddComponent<Layout3D>();
		layout.axis = LayoutAxis3D::Y;
		layout.spacing = 0.1f;
		layout.reverse = reverse;
		std::vector<SceneObject*> items;
		for (float h : {1.0f, 2.0f, 1.0f}) {
			auto& c = Child(root);
			c.AddComponent<Layout3DElement>().dimensions = {1, h, 1};
			items.push_back(&c);
		}
		// An inactive child with an element keeps the position it had and takes no room in the
		// stack, yet it is still listed, which is why four elements are counted below.
		auto& hidden = Child(root);
		hidden.AddComponent<Layout3DElement>();
		hidden.GetTransform().SetLocalPosition({5, 5, 5});
		hidden.SetActive(false);
		Child(root, "no element"); // ignored
		layout.RebuildLayout();
		float s = reverse ? -1.0f : 1.0f;
		ExpectNear(items[0]->GetTransform().LocalPosition(), {0, 0, 0});
		ExpectNear(items[1]->GetTransform().LocalPosition(), {0, 1.6f * s, 0});
		ExpectNear(items[2]->GetTransform().LocalPosition(), {0, 3.2f * s, 0});
		ExpectNear(hidden.GetTransform().LocalPosition(), {5, 5, 5});
		EXPECT_EQ(layout.layoutElements.size(), 4u);
	}
}

// The element's centre offset is subtracted from its slot: 1 - 0.5 = 0.5. The next offset is
// expected at the start offset of 1, without that subtraction.
TEST_F(LayoutTest, Layout3DCenterOffsetLowersTheElement) {
	auto& root = rt.Create("Stack");
	auto& layout = root.AddComponent<Layout3D>();
	layout.axis = LayoutAxis3D::Y;
	layout.startPositionOffset = {0, 1, 0};
	auto& c = Child(root);
	c.AddComponent<Layout3DElement>().centerOffset = {0, 0.5f, 0};
	layout.RebuildLayout();
	ExpectNear(c.GetTransform().LocalPosition(), {0, 0.5f, 0});
	ExpectNear(layout.GetNextOffset(), {0, 1, 0});
}

// One row of the style table. The expected list must not be longer than the number of children,
// because it is what drives the indexing of the created objects.
struct GroupCase {
	const char* name;
	LayoutStyle style;
	int children;
	std::function<void(LayoutGroup3D&)> setup;
	std::vector<Vec3> expected;
};

class LayoutGroupTest : public LayoutTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupTest, PlacesChildren) {
	const GroupCase& c = GetParam();
	auto& root = rt.Create("Group");
	auto& group = root.AddComponent<LayoutGroup3D>();
	group.Style = c.style;
	// The style is set before the row's own setup runs, so a setup only has to fill in the fields
	// its style reads.
	c.setup(group);
	std::vector<SceneObject*> kids;
	for (int i = 0; i < c.children; ++i)
		kids.push_back(&Child(root));
	group.RebuildLayout();
	for (size_t i = 0; i < c.expected.size(); ++i)
		ExpectNear(kids[i]->GetTransform().LocalPosition(), c.expected[i]);
}

// The linear rows step by 1 plus the spacing of 0.5. In the grid, child i goes to z = i % 2 and y
// = i / 2, so the fifth one starts a third row at y = 2.
INSTANTIATE_TEST_SUITE_P(
    Styles, LayoutGroupTest,
    ::testing::Values(
        GroupCase{"LinearCentred",
                  LayoutStyle::Linear,
                  3,
                  [](LayoutGroup3D& g) {
	                  // Three children span 2 * 1.5 = 3, so centring moves the whole row back by
	                  // 1.5.
	                  g.Spacing = 0.5f;
	                  g.alignToCenter = true;
                  },
                  {{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}}},
        GroupCase{"Linear",
                  LayoutStyle::Linear,
                  3,
                  [](LayoutGroup3D& g) { g.Spacing = 0.5f; },
                  {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}}},
        GroupCase{"Grid",
                  LayoutStyle::Grid,
                  5,
                  [](LayoutGroup3D& g) { g.GridConstraintCount = 2; },
                  {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {0, 2, 0}}},
        GroupCase{"Euclidean",
                  LayoutStyle::Euclidean,
                  5,
                  [](LayoutGroup3D& g) {
	                  // Two along x, then two along z, then a new layer along y: child 3 lands at
	                  // x = 1, z = 1 and child 4 at y = 1. The secondary offset is added once per
	                  // z step, which makes that step 1.25.
	                  g.GridConstraintCount = 2;
	                  g.SecondaryConstraintCount = 2;
	                  g.SecondaryLayoutAxis = LayoutAxis3D::Z;
	                  g.SecondaryPositionOffset = {0, 0, 0.25f};
                  },
                  {{0, 0, 0}, {1, 0, 0}, {0, 0, 1.25f}, {1, 0, 1.25f}, {0, 1, 0}}},
        GroupCase{"RadialSpiral",
                  LayoutStyle::Radial,
                  3,
                  [](LayoutGroup3D& g) {
	                  // The half circle is split into 0, 90 and 180 degrees, and the radius grows
	                  // from 2 to 3 to 4 on the way.
	                  g.Radius = 2;
	                  g.MaxArcAngle = 180;
	                  g.SpiralFactor = 3;
                  },
                  {{2, 0, 0}, {0, 3, 0}, {-4, 0, 0}}},
        GroupCase{
            "RadialSingle", LayoutStyle::Radial, 1, [](LayoutGroup3D& g) { g.Radius = 2; }, {{2, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, NextSlotQueries) {
	auto& root = rt.Create("Group");
	auto& group = root.AddComponent<LayoutGroup3D>();
	group.Style = LayoutStyle::Grid;
	group.GridConstraintCount = 2;
	ExpectNear(group.GetNextOffset(4), {0, 2, 2});

	group.Style = LayoutStyle::Linear;
	group.StartPositionOffset = {0, 1, 0};
	// With three children the next slot is 3 and the current one 2. Doubled by the scale they give
	// x = 6 and x = 4, while y stays at the offset of 1.
	root.GetTransform().SetLocalScale({2, 2, 2});
	for (int i = 0; i < 3; ++i)
		Child(root);
	group.RebuildLayout();
	ExpectNear(group.GetNextOffset(), {6, 1, 0}); // the slot scales, the offset does not
	ExpectNear(group.GetCurrentOffset(), {4, 1, 0});

	group.Clear();
	// The children are counted only after a frame has run, so Clear does not have to remove them
	// within the call.
	rt.RunFrames(1);
	EXPECT_EQ(root.GetTransform().ChildCount(), 0);
	EXPECT_TRUE(group.LayoutElements.empty());
}

} // namespace
