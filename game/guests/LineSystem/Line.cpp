/*
 * Keeps an ordered list of guests and matches each place in it to a standing point of the same
 * index. Joining, leaving and being served change the list first; a pass then walks it from the
 * head and sends the guests to their points. Guests are held by handle, so the methods that change
 * the list and each step of a pass first drop those destroyed meanwhile. Passes and waits run as
 * coroutines that can outlive the queue object.
 */
#include "game/guests/LineSystem/Line.h"

#include <algorithm>

#include "engine/core/Runtime.h"

using namespace Engine;
using TamrokGame::LayoutSystem::Layout3D;
using TamrokGame::LayoutSystem::Layout3DElement;

void Line::Awake() {
	// Points set in the inspector win; otherwise child order becomes queue order, the first child
	// being the head's place.
	if (linePoints.empty())
		for (Transform* child : GetTransform().Children())
			linePoints.push_back(HandleOf(*child));
	if (auto* layout = GetComponent<Layout3D>()) layout3D = HandleOf(*layout);
}

void Line::OnValidate() {
	capacity = std::max(capacity, 0);
	// New points are numbered from the current child count: two children and a capacity of 4 add
	// "Line Point 2" and "Line Point 3". Shrinking removes from the end, so the head's points
	// stay.
	while (GetTransform().ChildCount() < capacity) {
		SceneObject& point =
		    CreateObject(LinePointPrefix + std::to_string(GetTransform().ChildCount()), &GetTransform());
		point.AddComponent<Layout3DElement>();
		linePoints.push_back(HandleOf(point.GetTransform()));
	}
	while (GetTransform().ChildCount() > capacity) {
		Destroy(GetTransform().GetChild(GetTransform().ChildCount() - 1).GetObject());
		if (!linePoints.empty()) linePoints.pop_back();
	}
	if (auto* layout = GetComponent<Layout3D>()) layout->RebuildLayout();
}

void Line::DropDeparted() {
	std::erase_if(customers, [](const Handle<SceneObject>& h) { return !h.IsAlive(); });
}

int Line::IndexOf(const SceneObject& customer) const {
	auto it = std::find(customers.begin(), customers.end(), customer.GetHandle());
	return it == customers.end() ? -1 : static_cast<int>(it - customers.begin());
}

SceneObject* Line::CustomerAt(int index) const {
	if (index < 0 || index >= Count()) return nullptr;
	return customers[static_cast<size_t>(index)].Get();
}

bool Line::HasCustomer() const {
	if (customers.empty() || linePoints.empty()) return false;
	const SceneObject* head = customers.front().Get();
	const Transform* point = linePoints.front().Get();
	// A destroyed head or point counts as nobody having arrived, so no service starts on it.
	if (!head || !point) return false;
	return (head->GetTransform().Position() - point->Position()).Magnitude() < ArrivedDistance;
}

void Line::AddCustomer(SceneObject& customer) {
	DropDeparted();
	// A guest already queued keeps its place, and neither a pass nor the event follows.
	if (IndexOf(customer) >= 0) return;
	customers.push_back(customer.GetHandle());
	// Found by name through the message table in the header, so renaming the method means changing
	// both strings.
	Invoke("RearrangeOrder", JoinDelay);
	OnLineUpdated.Invoke();
}

void Line::RemoveCustomer(SceneObject& customer) {
	DropDeparted();
	const int index = IndexOf(customer);
	if (index < 0) return;
	customers.erase(customers.begin() + index);
	RearrangeOrder();
	// A snapshot: a guest that leaves the queue on hearing this must not shift the others.
	std::vector<Handle<SceneObject>> remaining = customers;
	for (const auto& h : remaining)
		if (SceneObject* o = h.Get()) o->SendMessage(SendEventName, lineChanged);
	OnLineUpdated.Invoke();
}

void Line::AdvanceLine() {
	DropDeparted();
	if (customers.empty()) return;
	// A copy, because the message may change the vector that a reference would point into.
	Handle<SceneObject> head = customers.front();
	if (SceneObject* o = head.Get()) o->SendMessage(SendEventName, finishEvent);
	// The head's reaction may already have changed the queue; take out that guest, not a newcomer.
	std::erase(customers, head);
	OnLineUpdated.Invoke();
	MoveUpLater(HandleOf(*this));
}

// Static and given a handle by value: the queue may be destroyed during the wait, when a plain
// this pointer would dangle.
Async<> Line::MoveUpLater(Handle<Line> self) {
	co_await Delay(MoveUpDelayMs);
	if (Line* line = self.Get()) line->RearrangeOrder();
}

void Line::RearrangeOrder() {
	Rearrange(HandleOf(*this));
}

Async<> Line::Rearrange(Handle<Line> self) {
	// Three guests are sent at about 0, 200 and 400 ms. The count is read again after the last
	// wait too, so a guest who joined meanwhile is still sent by this pass.
	for (int i = 0;; ++i) {
		Line* line = self.Get();
		if (!line) co_return; // the queue is gone (a scene change): nothing left to move
		line->DropDeparted();
		if (i >= line->Count()) co_return;
		if (i >= static_cast<int>(line->linePoints.size())) continue; // no point of its own: no wait
		SceneObject* guest = line->CustomerAt(i);
		if (Transform* point = line->linePoints[static_cast<size_t>(i)].Get(); guest && point)
			guest->SendMessage(line->moveToName, point->Position());
		co_await Delay(BetweenGuestsDelayMs);
	}
}

Transform* Line::GetNextLinePosition() const {
	// The count doubles as the index of the first free point: two guests and three points give
	// point 2, a third guest gives null.
	if (Count() >= static_cast<int>(linePoints.size())) return nullptr;
	return linePoints[static_cast<size_t>(Count())].Get();
}

Transform* Line::GetNextLinePosition(const SceneObject& customer) const {
	const int index = IndexOf(customer);
	// The size check keeps the index inside linePoints. A guest not in the queue is offered the
	// first free point instead.
	if (index >= 0 && linePoints.size() >= customers.size())
		return linePoints[static_cast<size_t>(index)].Get();
	return GetNextLinePosition();
}

bool Line::IsFirstElementOfLine(const SceneObject& customer) const {
	return IndexOf(customer) == 0;
}
