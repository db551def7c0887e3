#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

namespace {

constexpr float TwoPi = 6.28318530718f;
constexpr float HalfPi = 1.57079632679f;
constexpr int RoundSegments = 24; // around the y axis
constexpr int SphereRings = 16;   // pole to pole
constexpr int CapRings = 8;       // per capsule hemisphere

// Collects vertices and triangles, choosing each quad's winding from an outward hint so the
// builders only have to list corners in cyclic order.
struct Builder {
	std::vector<glm::vec3> positions;
	std::vector<glm::vec3> normals;
	std::vector<int> indices;

	int Add(glm::vec3 p, glm::vec3 n) {
		positions.push_back(p);
		normals.push_back(n);
		return static_cast<int>(positions.size()) - 1;
	}

	// Skips slivers at poles, where two corners of a quad coincide.
	void Triangle(int a, int b, int c) {
		const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
		if (glm::dot(face, face) < 1e-14f) return;
		indices.insert(indices.end(), {a, b, c});
	}

	void Quad(int a, int b, int c, int d, glm::vec3 outward) {
		const glm::vec3 diagonal = glm::cross(positions[c] - positions[a], positions[d] - positions[b]);
		if (glm::dot(diagonal, outward) >= 0.0f) {
			Triangle(a, b, c);
			Triangle(a, c, d);
		} else {
			Triangle(a, d, c);
			Triangle(a, c, b);
		}
	}

	void Into(Mesh& mesh, const char* name) {
		mesh.Clear();
		mesh.name = name;
		mesh.SetVertices(std::move(positions));
		mesh.SetNormals(std::move(normals));
		mesh.SetTriangles(std::move(indices));
	}
};

// One point of a profile turned around the y axis: height, distance from the axis, and the normal's
// radial and vertical parts.
struct ProfilePoint {
	float y, radius, normalRadial, normalY;
};

void Revolve(Builder& b, const std::vector<ProfilePoint>& profile) {
	const int first = static_cast<int>(b.positions.size());
	const int stride = RoundSegments + 1; // the seam is doubled so each ring closes on itself
	for (const auto& p : profile) {
		for (int s = 0; s <= RoundSegments; ++s) {
			const float phi = TwoPi * static_cast<float>(s) / RoundSegments;
			const glm::vec3 dir(std::cos(phi), 0.0f, std::sin(phi));
			b.Add(dir * p.radius + glm::vec3(0, p.y, 0),
			      glm::normalize(dir * p.normalRadial + glm::vec3(0, p.normalY, 0)));
		}
	}
	for (size_t j = 0; j + 1 < profile.size(); ++j) {
		for (int s = 0; s < RoundSegments; ++s) {
			const int a = first + static_cast<int>(j) * stride + s;
			const int c = a + stride;
			const glm::vec3 outward = b.normals[a] + b.normals[a + 1] + b.normals[c] + b.normals[c + 1];
			b.Quad(a, a + 1, c + 1, c, outward);
		}
	}
}

// Points on a hemisphere quarter arc from angle `from` to `to` (0 = straight up, pi/2 = equator).
void Arc(std::vector<ProfilePoint>& out, float centreY, float radius, float from, float to, int steps) {
	for (int i = 0; i <= steps; ++i) {
		const float theta = from + (to - from) * static_cast<float>(i) / steps;
		out.push_back(
		    {centreY + radius * std::cos(theta), radius * std::sin(theta), std::sin(theta), std::cos(theta)});
	}
}

void Cap(Builder& b, float y, float radius, float normalY) {
	const glm::vec3 n(0, normalY, 0);
	const int centre = b.Add({0, y, 0}, n);
	for (int s = 0; s <= RoundSegments; ++s) {
		const float phi = TwoPi * static_cast<float>(s) / RoundSegments;
		b.Add({radius * std::cos(phi), y, radius * std::sin(phi)}, n);
	}
	for (int s = 0; s < RoundSegments; ++s)
		b.Quad(centre, centre, centre + 1 + s, centre + 2 + s, n);
}

} // namespace

void BuildCube(Mesh& mesh) {
	Builder b;
	const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
	for (int axis = 0; axis < 3; ++axis) {
		for (float sign : {1.0f, -1.0f}) {
			const glm::vec3 n = axes[axis] * sign;
			const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
			const glm::vec3 c = n * 0.5f;
			const int first = b.Add(c + u + v, n);
			b.Add(c + u - v, n);
			b.Add(c - u - v, n);
			b.Add(c - u + v, n);
			b.Quad(first, first + 1, first + 2, first + 3, n);
		}
	}
	b.Into(mesh, "Cube");
}

void BuildSphere(Mesh& mesh) {
	Builder b;
	std::vector<ProfilePoint> profile;
	Arc(profile, 0.0f, 0.5f, 0.0f, 2.0f * HalfPi, SphereRings);
	Revolve(b, profile);
	b.Into(mesh, "Sphere");
}

void BuildCapsule(Mesh& mesh) {
	Builder b;
	std::vector<ProfilePoint> profile;
	Arc(profile, 0.5f, 0.5f, 0.0f, HalfPi, CapRings);           // top hemisphere to y = 0.5
	Arc(profile, -0.5f, 0.5f, HalfPi, 2.0f * HalfPi, CapRings); // y = -0.5 down to the bottom
	Revolve(b, profile);
	b.Into(mesh, "Capsule");
}

void BuildCylinder(Mesh& mesh) {
	Builder b;
	Revolve(b, {{1.0f, 0.5f, 1.0f, 0.0f}, {-1.0f, 0.5f, 1.0f, 0.0f}});
	Cap(b, 1.0f, 0.5f, 1.0f);
	Cap(b, -1.0f, 0.5f, -1.0f);
	b.Into(mesh, "Cylinder");
}

void BuildPlane(Mesh& mesh) {
	constexpr int Cells = 10;
	Builder b;
	const glm::vec3 up(0, 1, 0);
	for (int z = 0; z <= Cells; ++z)
		for (int x = 0; x <= Cells; ++x)
			b.Add({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, up);
	for (int z = 0; z < Cells; ++z) {
		for (int x = 0; x < Cells; ++x) {
			const int a = z * (Cells + 1) + x;
			b.Quad(a, a + 1, a + Cells + 2, a + Cells + 1, up);
		}
	}
	b.Into(mesh, "Plane");
}

void BuildQuad(Mesh& mesh) {
	Builder b;
	const glm::vec3 n(0, 0, -1);
	const int first = b.Add({-0.5f, -0.5f, 0}, n);
	b.Add({0.5f, -0.5f, 0}, n);
	b.Add({0.5f, 0.5f, 0}, n);
	b.Add({-0.5f, 0.5f, 0}, n);
	b.Quad(first, first + 1, first + 2, first + 3, n);
	b.Into(mesh, "Quad");
}

} // namespace Engine
