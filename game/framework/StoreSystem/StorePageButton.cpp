/*
 * A click without a live page does nothing. Otherwise listeners hear it first, the tab takes its
 * active look, and the Store opens the page last.
 */
#include "game/framework/StoreSystem/StorePageButton.h"

#include "game/framework/StoreSystem/Store.h"

namespace TamrokGame::StoreSystem {

void StorePageButton::ShowActive(bool active) {
	if (auto* o = activeObject.Get()) o->SetActive(active);
	if (auto* o = inactiveObject.Get()) o->SetActive(!active);
}

void StorePageButton::OnClick() {
	StorePage* page = storePage.Get();
	if (!page) return;
	onClick.Invoke();
	ShowActive(true);
	Store::Instance().OpenPage(*page);
}

void StorePageButton::Deactivate() {
	ShowActive(false);
}

void StorePageButton::Init(StorePage& page) {
	storePage = Engine::HandleOf(page);
}

} // namespace TamrokGame::StoreSystem
