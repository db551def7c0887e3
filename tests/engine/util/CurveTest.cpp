/*
 * Evaluates animation curves and colour gradients at, between and beyond their keys and compares
 * the results with values worked out by hand. Curves cover unsorted keys, the preset builders and
 * the empty, one-key and stepped cases. Gradients cover separate colour and alpha tracks and the
 * default without keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/util/Curve.h"

namespace {

using namespace Engine;

TEST(CurveTest, EvaluatesAtBetweenAndOutsideKeys) {
	// A straight ramp, then a segment leaving at slope 2 and landing flat.
	AnimationCurve curve{{{0, 0, 2, 2}, {1, 2, 2, 2}, {3, 4, 0, 0}}};
	struct Case {
		float time, expected;
	};
	const Case cases[] = {
	    {-5, 0},   {0, 0},  {0.5f, 1}, {1, 2}, // keys and the linear segment
	    {2, 3.5f},                             // Hermite: 0.5*2 + 0.5*4 + 0.125*span 2*slope 2
	    {3, 4},    {10, 4},                    // held after the last key
	};
	for (const Case& c : cases)
		EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;

	// The same keys in the order 3, 0, 1 must give the same results, so callers need not sort them
	// by time.
	AnimationCurve shuffled{{curve.keys[2], curve.keys[0], curve.keys[1]}};
	for (const Case& c : cases)
		EXPECT_NEAR(shuffled.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(CurveTest, Presets) {
	AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
	AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
	AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
	for (float s : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
		EXPECT_NEAR(linear.Evaluate(1 + 2 * s), 10 + 10 * s, 1e-4f) << s;
		EXPECT_NEAR(ease.Evaluate(s), s * s * (3 - 2 * s), 1e-5f) << s; // smoothstep
		EXPECT_EQ(constant.Evaluate(s), 7);
	}
}

TEST(CurveTest, DegenerateCurves) {
	EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
	AnimationCurve single{{{2, 5, 1, 1}}};
	for (float t : {-1.0f, 2.0f, 9.0f})
		EXPECT_EQ(single.Evaluate(t), 5);
	// An infinite outgoing slope holds the value 1 across the whole segment; the jump to 3 comes
	// exactly at the next key.
	AnimationCurve step{{{0, 1, 0, INFINITY}, {1, 3, 0, 0}}};
	EXPECT_EQ(step.Evaluate(0.99f), 1);
	EXPECT_EQ(step.Evaluate(1), 3);
}

TEST(GradientTest, BlendsColourAndAlphaSeparately) {
	Gradient gradient;
	gradient.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
	// Each entry is alpha, then time. Alpha stays 1 up to time 0.5 and falls to 0 at time 1, so at
	// 0.75 it is 0.5 while the colour is three quarters of the way to blue. The 1 stored in the
	// colour keys does not reach the result, which has alpha 0 at time 1.
	gradient.alphaKeys = {{1, 0.5f}, {0, 1}};
	struct Case {
		float time;
		GradientColor expected;
	};
	const Case cases[] = {
	    {-1, {1, 0, 0, 1}}, {0, {1, 0, 0, 1}}, {0.5f, {0.5f, 0, 0.5f, 1}}, {0.75f, {0.25f, 0, 0.75f, 0.5f}},
	    {1, {0, 0, 1, 0}},  {2, {0, 0, 1, 0}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << c.time;
	EXPECT_EQ(Gradient{}.Evaluate(0.3f), (GradientColor{1, 1, 1, 1}));
}

} // namespace
