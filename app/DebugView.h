#pragma once
// The developer's debug view over the game window (toggled with F2): the navigation mesh's edges,
// each agent's path and every spline road, drawn as dotted lines through the main camera.

namespace Engine {
class RenderSystem;
}

void InstallDebugView(Engine::RenderSystem& render);
