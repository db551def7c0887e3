#include "game/progression/TutorialSystem/DropInput.h"

#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/StorageSystem/Stackpack.h"

void DropInput::OnEnable() {
	if (Tray* tray = input.Get()) tray->onTrayChanged.AddListener(HandleOf(*this), &DropInput::OnTrayChanged);
}

void DropInput::OnDisable() {
	if (Tray* tray = input.Get())
		tray->onTrayChanged.RemoveListener(HandleOf(*this), &DropInput::OnTrayChanged);
}

void DropInput::FirstFrame() {
	CameraCut(camShelf);
}

void DropInput::OnTrayChanged(bool) {
	// The hand stack is what the player carries to the washer; the bag holds money and never empties.
	const Player* p = player.Get();
	const Stackpack* stack = p ? p->stackpack.Get() : nullptr;
	if (stack && stack->IsEmpty()) Next();
}
