/*
 * Sends each cloud that still exists to its own open or closed position; the clouds move
 * independently.
 */
#include "game/presentation/Panels/CanvasLoading.h"

#include "game/presentation/Panels/Cloud.h"

void CanvasLoading::Open() {
	for (const auto& handle : clouds)
		if (Cloud* cloud = handle.Get()) cloud->MoveTo(cloud->openPos, true);
}

void CanvasLoading::Close() {
	for (const auto& handle : clouds)
		if (Cloud* cloud = handle.Get()) cloud->MoveTo(cloud->closePos, false);
}
