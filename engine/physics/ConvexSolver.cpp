// GJK builds a simplex of Minkowski-difference points (a − b) that ends up enclosing the origin when
// the shapes overlap; EPA then grows that tetrahedron towards the difference's surface until the
// face nearest the origin stops moving: its normal and distance are the minimum translation.
// Touching and symmetric cases can leave GJK with a flat simplex; it is completed from extra
// support points before EPA, and if that fails the pair counts as touching (depth 0).
#include "engine/physics/ConvexSolver.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Inlined here: the solver's inner loops are mostly these two.
inline float Dot3(Vec3 a, Vec3 b) {
	return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross3(Vec3 a, Vec3 b) {
	return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr int MaxGjkIterations = 64;
constexpr int MaxEpaIterations = 48;
constexpr size_t MaxPolytope = 160;
constexpr float EpaTolerance = 1e-4f; // metres
constexpr float GjkTolerance = 1e-6f; // metres: closer than this counts as touching, not overlapping

Vec3 SafeNormal(Vec3 v) {
	float len = v.Magnitude();
	return len > 1e-20f ? v / len : Vec3::Zero();
}

void SetSimplex(Vec3* pts, int& size, std::initializer_list<Vec3> values) {
	size = 0;
	for (Vec3 v : values)
		pts[size++] = v;
}

} // namespace

Vec3 ConvexSolver::SupportAB(Vec3 d) const {
	Vec3 s = shapeA->Support(d) - shapeB->Support(-d);
	if (margin > 0) s += SafeNormal(d) * margin;
	return s;
}

bool ConvexSolver::Overlap(const WorldShape& a, const WorldShape& b) {
	if (a.degenerate || b.degenerate) return false;
	shapeA = &a;
	shapeB = &b;
	margin = 0;
	Simplex s;
	return Gjk(s);
}

std::optional<Penetration> ConvexSolver::Penetrate(const WorldShape& a, const WorldShape& b, float grow) {
	if (a.degenerate || b.degenerate) return std::nullopt;
	shapeA = &a;
	shapeB = &b;
	margin = grow;
	Simplex s;
	if (!Gjk(s)) return std::nullopt;
	if (!CompleteTetrahedron(s)) {
		Vec3 n = SafeNormal(b.Centre() - a.Centre());
		return Penetration{n == Vec3::Zero() ? Vec3::Up() : n, 0.0f};
	}
	return Epa(s);
}

bool ConvexSolver::Gjk(Simplex& s) {
	Vec3 d = shapeB->Centre() - shapeA->Centre();
	if (d.SqrMagnitude() < 1e-12f) d = Vec3::Right();
	Vec3 first = SupportAB(d);
	s.points[0] = first;
	s.size = 1;
	d = -first;
	for (int iter = 0; iter < MaxGjkIterations; ++iter) {
		if (d.SqrMagnitude() < 1e-14f) return true; // the origin lies on the simplex: touching
		d = SafeNormal(d);
		Vec3 p = SupportAB(d);
		if (Dot3(p, d) <= GjkTolerance) return false; // d separates the shapes, or they only touch
		for (int i = std::min(s.size, 3); i > 0; --i)
			s.points[i] = s.points[i - 1];
		s.points[0] = p;
		s.size = std::min(s.size + 1, 4);
		Vec3* pt = s.points;
		const Vec3 ao = -pt[0];
		if (s.size == 2) {
			Vec3 ab = pt[1] - pt[0];
			d = Cross3(Cross3(ab, ao), ab);
			if (Dot3(ab, ao) <= 0) {
				s.size = 1;
				d = ao;
			}
			continue;
		}
		if (s.size == 4) {
			Vec3 ab = pt[1] - pt[0], ac = pt[2] - pt[0], ad = pt[3] - pt[0];
			Vec3 abc = Cross3(ab, ac), acd = Cross3(ac, ad), adb = Cross3(ad, ab);
			if (Dot3(abc, ao) > 0) {
				SetSimplex(pt, s.size, {pt[0], pt[1], pt[2]});
			} else if (Dot3(acd, ao) > 0) {
				SetSimplex(pt, s.size, {pt[0], pt[2], pt[3]});
			} else if (Dot3(adb, ao) > 0) {
				SetSimplex(pt, s.size, {pt[0], pt[3], pt[1]});
			} else {
				return true;
			}
		}
		// Triangle case (also the face a tetrahedron fell back to).
		Vec3 a = pt[0], b = pt[1], c = pt[2];
		Vec3 ab = b - a, ac = c - a, abc = Cross3(ab, ac);
		if (Dot3(Cross3(abc, ac), ao) > 0) {
			if (Dot3(ac, ao) > 0) {
				SetSimplex(pt, s.size, {a, c});
				d = Cross3(Cross3(ac, ao), ac);
			} else if (Dot3(ab, ao) > 0) {
				SetSimplex(pt, s.size, {a, b});
				d = Cross3(Cross3(ab, ao), ab);
			} else {
				SetSimplex(pt, s.size, {a});
				d = ao;
			}
		} else if (Dot3(Cross3(ab, abc), ao) > 0) {
			if (Dot3(ab, ao) > 0) {
				SetSimplex(pt, s.size, {a, b});
				d = Cross3(Cross3(ab, ao), ab);
			} else {
				SetSimplex(pt, s.size, {a});
				d = ao;
			}
		} else if (Dot3(abc, ao) > 0) {
			d = abc;
		} else {
			SetSimplex(pt, s.size, {a, c, b});
			d = -abc;
		}
	}
	return false;
}

// Grows a point, segment or triangle simplex into a tetrahedron of non-zero volume.
bool ConvexSolver::CompleteTetrahedron(Simplex& s) {
	static const Vec3 Axes[6] = {Vec3::Right(), Vec3::Left(),    Vec3::Up(),
	                             Vec3::Down(),  Vec3::Forward(), Vec3::Back()};
	if (s.size == 1)
		for (Vec3 axis : Axes) {
			Vec3 p = SupportAB(axis);
			if ((p - s.points[0]).SqrMagnitude() > 1e-10f) {
				s.points[s.size++] = p;
				break;
			}
		}
	if (s.size == 2) {
		Vec3 ab = SafeNormal(s.points[1] - s.points[0]);
		Vec3 helper = std::fabs(ab.x) < 0.57f ? Vec3::Right()
		                                      : (std::fabs(ab.y) < 0.57f ? Vec3::Up() : Vec3::Forward());
		Vec3 dir = SafeNormal(Cross3(ab, helper));
		Quat turn = Quat::AngleAxis(60.0f, ab);
		for (int i = 0; i < 6 && s.size == 2; ++i, dir = turn * dir) {
			Vec3 p = SupportAB(dir);
			if (Cross3(p - s.points[0], ab).SqrMagnitude() > 1e-10f) s.points[s.size++] = p;
		}
	}
	if (s.size == 3) {
		Vec3 n = SafeNormal(Cross3(s.points[1] - s.points[0], s.points[2] - s.points[0]));
		for (Vec3 dir : {n, -n}) {
			Vec3 p = SupportAB(dir);
			if (std::fabs(Dot3(p - s.points[0], n)) > 1e-6f) {
				s.points[s.size++] = p;
				break;
			}
		}
	}
	if (s.size < 4) return false;
	const Vec3* p = s.points;
	float volume = Dot3(p[1] - p[0], Cross3(p[2] - p[0], p[3] - p[0]));
	return std::fabs(volume) > 1e-12f;
}

void ConvexSolver::AddFace(int a, int b, int c) {
	Vec3 n = SafeNormal(Cross3(polytope[b] - polytope[a], polytope[c] - polytope[a]));
	if (n == Vec3::Zero()) return;
	if (Dot3(n, polytope[a] - inside) < 0) {
		n = -n;
		std::swap(b, c);
	}
	faces.push_back({a, b, c, n, std::max(0.0f, Dot3(n, polytope[a]))});
}

// An edge shared by two removed faces is interior to the hole; only the rim stays.
void ConvexSolver::AddEdge(int a, int b) {
	auto reverse = std::find(edges.begin(), edges.end(), std::pair<int, int>(b, a));
	if (reverse != edges.end()) {
		*reverse = edges.back();
		edges.pop_back();
	} else {
		edges.emplace_back(a, b);
	}
}

std::optional<Penetration> ConvexSolver::Epa(const Simplex& s) {
	polytope.assign(s.points, s.points + 4);
	inside = (polytope[0] + polytope[1] + polytope[2] + polytope[3]) * 0.25f;
	faces.clear();
	AddFace(0, 1, 2);
	AddFace(0, 3, 1);
	AddFace(0, 2, 3);
	AddFace(1, 3, 2);
	Penetration best{Vec3::Up(), 0.0f};
	for (int iter = 0; iter < MaxEpaIterations && !faces.empty(); ++iter) {
		const Face nearest = *std::min_element(
		    faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.distance < y.distance; });
		best = {nearest.normal, nearest.distance};
		Vec3 p = SupportAB(nearest.normal);
		if (Dot3(p, nearest.normal) - nearest.distance < EpaTolerance || polytope.size() >= MaxPolytope)
			break;
		const int index = static_cast<int>(polytope.size());
		polytope.push_back(p);
		edges.clear();
		for (size_t f = faces.size(); f-- > 0;) {
			const Face& face = faces[f];
			if (Dot3(face.normal, p - polytope[face.a]) <= 1e-7f) continue;
			AddEdge(face.a, face.b);
			AddEdge(face.b, face.c);
			AddEdge(face.c, face.a);
			faces[f] = faces.back();
			faces.pop_back();
		}
		for (auto [a, b] : edges)
			AddFace(a, b, index);
	}
	return best;
}

} // namespace Engine
