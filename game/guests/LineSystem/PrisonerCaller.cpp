/*
 * Feeds a queue from a repeating timer. Start looks up the room manager, StartCustomerCalling arms
 * the timer, and each tick of CallPrisoner makes at most one guest and hands it to the line.
 */
#include "game/guests/LineSystem/PrisonerCaller.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/util/Assert.h"
#include "engine/util/Log.h"
#include "game/guests/Customer.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/RoomManager.h"

using namespace Engine;

void PrisonerCaller::Start() {
	RoomManager* manager = RoomManager::TryInstance();
	if (!manager) {
		Log::Error(NoRoomManagerLine);
		Destroy(*this);
		return;
	}
	cellManager = HandleOf(*manager);
}

void PrisonerCaller::StartCustomerCalling() {
	InvokeRepeating("CallPrisoner", FirstCallSeconds, CallPeriodSeconds);
}

void PrisonerCaller::CallPrisoner() {
	Line* line = processLine.Get();
	CHECK_OR_RETURN(line, "PrisonerCaller has no processLine");
	// Checked before anything is made, so no guest appears without a spot; the empty-list test
	// also keeps the draw below from having no index to pick.
	if (line->EmptySpots() <= 0 || prisonerTemplates.empty()) return;
	const Prefab& guestTemplate =
	    prisonerTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(prisonerTemplates.size())))];
	const Transform* point = spawnPoint.Get();
	const Vec3 at = point ? point->Position() : GetTransform().Position();
	SceneObject* guest = Instantiate(guestTemplate, at, Quat::Identity()).Get();
	if (!guest) return;
	// Set before the guest joins the line, so the exit is known by the time AddCustomer runs.
	if (auto* customer = guest->GetComponent<Customer>()) customer->exitPoint = exitPoint;
	line->AddCustomer(*guest);
}
