/*
 * Checks a camera's projection, the matrices it keeps, and how virtual cameras decide where it
 * stands. Scenes are made inside Build, whose builder hands out pointers that the test then uses
 * to change the scene and read the result. The brain moves the main camera as frames run, while
 * the follow test calls UpdatePose directly and needs no brain.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(CameraTest, ProjectionPutsPointsWhereTheyShouldBe) {
	TestRuntime rt;
	Camera* camera = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { camera = &ctx.CreateObject("Cam").AddComponent<Camera>(); });
	const float w = 540, h = 1170;
	struct Case {
		Vec3 world;
		float sx, sy, sz;
	} cases[] = {
	    {{0, 0, 10}, w / 2, h / 2, 10}, // straight ahead: the centre
	    {{0, 0, -5}, -1, -1, -5},       // behind: negative z
	};
	for (const auto& c : cases) {
		Vec3 s = camera->WorldToScreenPoint(c.world);
		// A negative sx marks the point behind the camera, for which only the depth is checked.
		if (c.sx >= 0) {
			EXPECT_NEAR(s.x, c.sx, 0.01f);
			EXPECT_NEAR(s.y, c.sy, 0.01f);
		}
		EXPECT_NEAR(s.z, c.sz, 0.001f);
	}
	// Right of the camera shows right of centre; above shows above.
	Vec3 right = camera->WorldToScreenPoint({1, 1, 10});
	EXPECT_GT(right.x, w / 2);
	EXPECT_GT(right.y, h / 2);
	// A screen point turned back into the world lands where it came from.
	Vec3 back = camera->ScreenToWorldPoint(right);
	// right still holds its depth of 10 in z, which fixes how far from the camera the point lies.
	EXPECT_NEAR(back.x, 1, 1e-3f);
	EXPECT_NEAR(back.y, 1, 1e-3f);
	EXPECT_NEAR(back.z, 10, 1e-3f);
}

// The camera keeps its matrices between projections; whatever moves or reshapes it, the next
// projection is what a fresh one gives, bit for bit.
TEST(CameraTest, EveryChangeToTheViewIsSeenByTheNextProjection) {
	TestRuntime rt;
	Camera* camera = nullptr;
	Transform* rig = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		rig = &ctx.CreateObject("Rig").GetTransform();
		SceneObject& o = ctx.CreateObject("Cam", rig);
		o.GetTransform().SetLocalPosition({0, 4, -6});
		camera = &o.AddComponent<Camera>();
	});
	struct Matrices {
		glm::mat4 view, projection;
		// Compares bytes, so a difference in the last bit counts; two matrices of floats leave no
		// padding between them to upset it.
		bool operator==(const Matrices& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
	};
	// Works the matrices out from the transform and the camera's fields alone, with unit scale so
	// that scaling in the hierarchy stays out of the view.
	const auto fresh = [&] {
		const Transform& t = camera->GetTransform();
		return Matrices{glm::inverse(TRS(t.Position(), t.Rotation(), Vec3::One())),
		                glm::perspectiveLH_NO(camera->fieldOfView * Deg2Rad, camera->Aspect(),
		                                      camera->nearClip, camera->farClip)};
	};
	struct Case {
		const char* name;
		std::function<void()> change;
	} cases[] = {
	    {"Moved",
	     [&] {
		     camera->GetTransform().SetPosition({3, 5, -2});
	     }},
	    {"Turned",
	     [&] {
		     camera->GetTransform().Rotate({10, 25, 0});
	     }},
	    {"ParentMoved",
	     [&] {
		     rig->Translate({0, 0, 7});
	     }},
	    {"ParentTurned", [&] { rig->SetRotation(Quat::Euler(0, 90, 0)); }},
	    {"FieldOfView", [&] { camera->fieldOfView = 35; }},
	    {"NearClip", [&] { camera->nearClip = 1; }},
	    {"FarClip", [&] { camera->farClip = 50; }},
	    {"ScreenSize", [&] { rt.Get().SetScreenSize(1080, 1920); }},
	};
	// The cases act on the same camera in turn and are not undone, so ScreenSize runs with the rig
	// already moved and turned.
	for (const Case& c : cases) {
		(void)camera->WorldToScreenPoint({1, 2, 12}); // what the camera keeps
		const Matrices before = fresh();
		c.change();
		const Matrices now = fresh();
		// A change that altered nothing would let the next check pass on the old matrices.
		EXPECT_FALSE(now == before) << c.name << " changed nothing";
		// The extra parentheses keep the macro from splitting its argument at the comma inside the
		// braces.
		EXPECT_TRUE((Matrices{camera->ViewMatrix(), camera->ProjectionMatrix()} == now)) << c.name;
	}
}

TEST(CameraTest, BrainFollowsHighestPriorityTiesToRecentAndFallsBack) {
	TestRuntime rt;
	VirtualCamera *low = nullptr, *high = nullptr, *tie = nullptr;
	Camera* camera = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& cam = ctx.CreateObject("Main");
		camera = &cam.AddComponent<Camera>();
		cam.AddComponent<CameraBrain>();
		low = &ctx.CreateObject("Low", {1, 0, 0}).AddComponent<VirtualCamera>();
		high = &ctx.CreateObject("High", {2, 0, 0}).AddComponent<VirtualCamera>();
		high->priority = 20;
		tie = &ctx.CreateObject("Tie", {3, 0, 0}).AddComponent<VirtualCamera>();
		// Hidden from the start, so that its later activation is more recent than High's.
		tie->GetObject().SetActive(false);
	});
	rt.RunFrames(1);
	// The virtual cameras stand at x 1, 2 and 3, so the main camera's x tells which one won.
	EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 2);
	tie->priority = 20;
	tie->GetObject().SetActive(true); // same priority, activated later: wins
	rt.RunFrames(1);
	EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 3);
	tie->GetObject().SetActive(false);
	high->GetObject().SetActive(false);
	rt.RunFrames(1);
	EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 1);
	(void)low;
}

// A confined follow stops at the box's edge while its target walks on, and follows again inside.
TEST(CameraTest, AConfinedFollowHoldsThePointFollowedInsideItsBox) {
	TestRuntime rt;
	VirtualCamera* follow = nullptr;
	Transform* target = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		target = &ctx.CreateObject("Target").GetTransform();
		follow = &ctx.CreateObject("Follow").AddComponent<VirtualCamera>();
		follow->follow = HandleOf(*target);
		follow->followOffset = {0, 10, -8};
		// Without damping a single UpdatePose reaches the goal, so the positions can be compared
		// exactly.
		follow->damping = 0;
		follow->confineFollow = true;
		follow->followMin = {-5, -1, -3};
		follow->followMax = {5, 1, 3};
	});
	// The target's position is clamped to the box first and the offset added after: {9, 0, -12}
	// becomes {5, 0, -3}, and adding {0, 10, -8} gives {5, 10, -11}.
	struct Case {
		Vec3 at, wished;
	} cases[] = {{{2, 0, 1}, {2, 10, -7}}, {{9, 0, -12}, {5, 10, -11}}, {{-7, 4, 6}, {-5, 11, -5}}};
	for (const Case& c : cases) {
		target->SetPosition(c.at);
		follow->UpdatePose(0.02f, true);
		EXPECT_EQ(follow->DesiredPosition(), c.wished);
	}
}

} // namespace
