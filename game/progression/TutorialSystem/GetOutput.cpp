#include "game/progression/TutorialSystem/GetOutput.h"

#include "game/world/MachineSystem/Tray.h"

void GetOutput::FirstFrame() {
	Tray* tray = output.Get();
	if (!tray) return;
	tray->onTrayEmptied.AddListener(HandleOf(*this), &GetOutput::OnEmptied);
	ShowArrow(tray->GetTransform());
}

void GetOutput::OnDisable() {
	StopListening(); // a step closed some other way leaves no listener on the tray
}

void GetOutput::StopListening() {
	if (Tray* tray = output.Get()) tray->onTrayEmptied.RemoveListener(HandleOf(*this), &GetOutput::OnEmptied);
}

void GetOutput::OnEmptied() {
	StopListening();
	HideArrow();
	Next();
}
