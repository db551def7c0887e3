/*
 * Tests the arrows that point at targets outside the view, first the placement arithmetic alone
 * and then the manager that hands targets to pointers. The placement test feeds projected points
 * to a plain function and compares position and angle. The manager tests build a camera, three
 * pointers and their targets, activate pointers by name, and run a frame before reading the scale,
 * since placement happens during the frame. A pointer whose target is on screen stays active but
 * is scaled to zero, so active state and visibility are checked separately.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/PointerPlacement.h"
#include "game/presentation/UIPointer.h"
#include "game/presentation/UIPointerManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(PointerPlacementTest, HidesOnScreenAndClampsToTheEdgesOffIt) {
	// With a margin of 25, x is held within 25 to 1055 and y within 272.5 to 2315; the lower limit
	// is the 247.5 ad height plus the margin. The angle runs from the clamped position to the
	// target: behind the camera, {500, 800} is negated to {-500, -800}, which lies 525 left of and
	// 1072.5 below {25, 272.5}, giving 153.92 degrees.
	struct Case {
		Vec3 projected;
		bool visible;
		Vec3 position;
		float angle;
	} cases[] = {
	    {{500, 800, 5}, true, {500, 800, 5}, 0},          // checked below: on a 1080 × 2340 screen it hides
	    {{500, 800, -3}, true, {25, 272.5f, 3}, 153.92f}, // behind the camera: mirrored to the lower left
	    {{540, 3000, 4}, true, {540, 2315, 4}, 0},        // straight above: arrow up
	    {{2000, 1000, 4}, true, {1055, 1000, 4}, -90},    // to the right
	    {{-10, 1000, 4}, true, {25, 1000, 4}, 90},        // to the left
	    {{540, -50, 4}, true, {540, 272.5f, 4}, 180},     // below, clear of the banner
	};
	// The result grows with the first argument: 247.5 is 90 × 440 / 160. At 160 the factor is 1,
	// and the shorter screens below give 50 and 32.
	const float ad = AdHeightFor(440, 2340);
	EXPECT_FLOAT_EQ(ad, 247.5f);
	EXPECT_FALSE(PlacePointer(cases[0].projected, 1080, 2340, 25, ad).visible);
	for (const Case& c : cases) {
		// Skips the on-screen row, which was already checked to be hidden.
		if (c.projected.z > 0 && c.projected.x >= 0 && c.projected.x <= 1080 && c.projected.y >= 0 &&
		    c.projected.y <= 2340)
			continue;
		const PointerPlacement p = PlacePointer(c.projected, 1080, 2340, 25, ad);
		EXPECT_TRUE(p.visible);
		EXPECT_NEAR(p.position.x, c.position.x, 1e-3f);
		EXPECT_NEAR(p.position.y, c.position.y, 1e-3f);
		EXPECT_NEAR(p.position.z, c.position.z, 1e-3f);
		// Compares modulo a full turn, so -90 and 270 count as the same direction.
		EXPECT_NEAR(std::remainder(p.angleDegrees - c.angle, 360.0f), 0.0f, 1e-2f) << c.projected.x;
	}
	EXPECT_FLOAT_EQ(AdHeightFor(160, 700), 50.0f);
	EXPECT_FLOAT_EQ(AdHeightFor(160, 400), 32.0f);
}

// Borrowed pointers into the built scene, usable only while the runtime and the objects live.
struct PointerScene {
	UIPointer* laundry = nullptr;
	UIPointer* laundryTwin = nullptr;
	UIPointer* desk = nullptr;
	Transform* a = nullptr;
	Transform* b = nullptr;
	Transform* deskTarget = nullptr;
};

PointerScene BuildPointers(TestRuntime& rt) {
	PointerScene s;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& cam = ctx.CreateObject("Camera", {0, 0, -10});
		cam.SetTag(std::string(Camera::MainCameraTag));
		cam.AddComponent<Camera>();
		auto& manager = ctx.CreateObject("Pointers").AddComponent<UIPointerManager>();
		auto pointer = [&](const char* name) {
			auto& o = ctx.CreateObject(std::string(name) + "Pointer");
			// Starts inactive, so a pointer that shows up later was switched on by the manager.
			o.SetActive(false);
			auto& p = o.AddComponent<UIPointer>();
			p.pointerName = name;
			manager.UIPointers.push_back(Handle<UIPointer>(&p));
			return &p;
		};
		s.laundry = pointer("Laundry");
		// Shares its name with the pointer above, so one call by name has to drive both.
		s.laundryTwin = pointer("Laundry");
		s.desk = pointer("Desk");
		s.a = &ctx.CreateObject("BasketA", {0, 0, 0}).GetTransform();   // in view
		s.b = &ctx.CreateObject("BasketB", {500, 0, 0}).GetTransform(); // far off to the right
		s.deskTarget = &ctx.CreateObject("Desk", {0, 0, 0}).GetTransform();
		// Set in the scene, because this pointer is activated by name without passing a target.
		s.desk->target = Handle<Transform>(s.deskTarget);
	});
	return s;
}

TEST(UIPointerManagerTest, StackedPointersQueueTargetsAndHideWhenEmpty) {
	TestRuntime rt;
	PointerScene s = BuildPointers(rt);
	auto& manager = UIPointerManager::Instance();

	// The first target is taken at once and the second waits; Targets() holds only the waiting
	// ones, hence a size of 1.
	manager.ActivateUIPointer(UIPointerManager::LaundryPointer, *s.a);
	manager.ActivateUIPointer(UIPointerManager::LaundryPointer, *s.b);
	for (UIPointer* p : {s.laundry, s.laundryTwin}) {
		EXPECT_TRUE(p->Object().ActiveSelf());
		EXPECT_EQ(p->target.Get(), s.a);
		EXPECT_EQ(p->Targets().size(), 1u);
	}
	rt.RunFrames(1);
	EXPECT_EQ(s.laundry->GetTransform().LocalScale(), Vec3::Zero()); // A is on screen: hidden

	manager.DeactivateUIPointer(UIPointerManager::LaundryPointer, true, s.b); // only waiting
	EXPECT_EQ(s.laundry->target.Get(), s.a);
	EXPECT_TRUE(s.laundry->Targets().empty());
	// The call above removed B from the queue, so it is queued again before A is taken away.
	manager.ActivateUIPointer(UIPointerManager::LaundryPointer, *s.b);
	manager.DeactivateUIPointer(UIPointerManager::LaundryPointer, true, s.a); // B takes over
	EXPECT_EQ(s.laundry->target.Get(), s.b);
	EXPECT_TRUE(s.laundry->Object().ActiveSelf());
	rt.RunFrames(1);
	const Transform& tr = s.laundry->GetTransform();
	EXPECT_EQ(tr.LocalScale(), Vec3::One()); // B is off screen: shown at the right edge
	EXPECT_NEAR(tr.Position().x, static_cast<float>(rt.Get().ScreenWidth()) - s.laundry->spacing, 1e-3f);

	// B was the last target, so with nothing waiting both pointers switch off.
	manager.DeactivateUIPointer(UIPointerManager::LaundryPointer, true, s.b);
	EXPECT_FALSE(s.laundry->Object().ActiveSelf());
	EXPECT_FALSE(s.laundryTwin->Object().ActiveSelf());
}

TEST(UIPointerManagerTest, ByNamePointersKeepTheirSceneTargetAndDeadTargetsGiveWay) {
	TestRuntime rt;
	PointerScene s = BuildPointers(rt);
	auto& manager = UIPointerManager::Instance();
	manager.ActivateUIPointer(UIPointerManager::DeskPointer);
	// Without a target argument the pointer is hidden but keeps its target, which the second
	// activation relies on.
	manager.DeactivateUIPointer(UIPointerManager::DeskPointer);
	EXPECT_FALSE(s.desk->Object().ActiveSelf());
	manager.ActivateUIPointer(UIPointerManager::DeskPointer);
	EXPECT_EQ(s.desk->target.Get(), s.deskTarget);
	manager.ActivateUIPointer("NoSuchPointer"); // ignored

	manager.ActivateUIPointer(UIPointerManager::LaundryPointer, *s.a);
	manager.ActivateUIPointer(UIPointerManager::LaundryPointer, *s.b);
	Destroy(s.a->Object()); // a guest leaves without taking its pointer down
	// The frame's update notices that the current target is gone and moves on to the waiting one,
	// with no deactivate call.
	rt.RunFrames(1);
	EXPECT_EQ(s.laundry->target.Get(), s.b);
	EXPECT_EQ(s.laundry->GetTransform().LocalScale(), Vec3::One());
	EXPECT_TRUE(rt.Log().Contains("Ad Height: "));
}

} // namespace
