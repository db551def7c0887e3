#pragma once
// Builders behind Mesh::Primitive: each fills a mesh with one primitive in the game's standard sizes,
// with outward normals and clockwise front faces. Exposed so tests and tools can build into an
// existing mesh.

namespace Engine {

class Mesh;

void BuildCube(Mesh& mesh);     // 1 m cube centred on the origin, 24 vertices (hard edges)
void BuildSphere(Mesh& mesh);   // diameter 1
void BuildCapsule(Mesh& mesh);  // height 2 along y, radius 0.5
void BuildCylinder(Mesh& mesh); // height 2 along y, radius 0.5, flat capped ends
void BuildPlane(Mesh& mesh);    // 10 x 10 on XZ facing +y, 10 x 10 cells
void BuildQuad(Mesh& mesh);     // 1 x 1 on XY facing -z

} // namespace Engine
