/*
 * Start builds the dots, hooks up the arrows and gives the tab its page; an arrow tap then moves
 * currentActivePage one step, swaps the visible sub-page and recolours the dots. The page's toggle
 * is heard only between enable and disable. Enabling renders only once Start has run, so the first
 * render comes from Start.
 */
#include "game/framework/StoreSystem/StorePageRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace TamrokGame::StoreSystem {

void StorePageRenderer::Start() {
	// Paging needs at least two sub-pages; with one or none no dots are made, no arrow listeners
	// are added and both arrows are hidden.
	if (pages.size() > 1) {
		Engine::Transform* parent = pageDotParent.Get();
		for (size_t i = 0; i < pages.size() && pageDotTemplate.IsValid(); ++i) {
			Engine::SceneObject* dot = Engine::Instantiate(pageDotTemplate, parent).Get();
			if (auto* image = dot ? dot->GetComponent<Engine::Ui::Image>() : nullptr)
				pageDotList.push_back(Engine::HandleOf(*image));
		}
		if (auto* left = leftArrow.Get())
			left->onClick.AddListener(Engine::HandleOf(*this), &StorePageRenderer::PreviousPage);
		if (auto* right = rightArrow.Get())
			right->onClick.AddListener(Engine::HandleOf(*this), &StorePageRenderer::NextPage);
		SetCountImage();
		// From the default index 0 there is nothing to go back to, so the left arrow starts
		// hidden.
		ShowArrow(leftArrow, currentActivePage > 0);
	} else {
		ShowArrow(leftArrow, false);
		ShowArrow(rightArrow, false);
	}
	if (auto* button = pageButton.Get())
		if (StorePage* page = storePage.Get()) button->Init(*page);
	RenderStorePage();
	initialized = true;
}

void StorePageRenderer::OnEnable() {
	if (StorePage* page = storePage.Get())
		page->onPageToggle.AddListener(Engine::HandleOf(*this), &StorePageRenderer::OnPageToggle);
	if (initialized) RenderStorePage();
}

void StorePageRenderer::OnDisable() {
	if (StorePage* page = storePage.Get())
		page->onPageToggle.RemoveListener(Engine::HandleOf(*this), &StorePageRenderer::OnPageToggle);
}

void StorePageRenderer::ShowArrow(const Engine::Handle<Engine::Ui::Button>& arrow, bool shown) {
	if (auto* a = arrow.Get()) a->GetObject().SetActive(shown);
}

void StorePageRenderer::ShowPage(int index, bool shown) {
	// With no sub-pages LastPage is -1, so this refuses every index before the list is touched.
	if (index < 0 || index > LastPage()) return;
	if (auto* page = pages[static_cast<size_t>(index)].Get()) page->SetActive(shown);
}

void StorePageRenderer::SetCountImage() {
	if (!settings) return;
	for (size_t i = 0; i < pageDotList.size(); ++i)
		if (auto* dot = pageDotList[i].Get())
			dot->color =
			    static_cast<int>(i) == currentActivePage ? settings->dotSelectedColor : settings->dotColor;
}

void StorePageRenderer::RenderStorePage() {
	StorePage* page = storePage.Get();
	const std::string name = page ? page->pageName : std::string();
	if (auto* text = pageName.Get()) text->SetText(name);
	Engine::Log::Info("Store Page Rendered: " + name);
	if (lockedSprite.empty()) return;
	for (const auto& h : storeItemRenderers)
		if (auto* r = h.Get()) r->SetLockedImage(lockedSprite);
}

// With three sub-pages, a tap at index 1 hides sub-page 1, shows sub-page 2 and, as 2 is LastPage,
// hides the right arrow. The left arrow is shown because a step forward leaves a sub-page behind.
void StorePageRenderer::NextPage() {
	ShowArrow(leftArrow, true);
	if (currentActivePage >= LastPage()) return;
	ShowPage(currentActivePage, false);
	++currentActivePage;
	ShowPage(currentActivePage, true);
	SetCountImage();
	if (currentActivePage == LastPage()) ShowArrow(rightArrow, false);
}

void StorePageRenderer::PreviousPage() {
	ShowArrow(rightArrow, true);
	if (currentActivePage <= 0) return;
	ShowPage(currentActivePage, false);
	--currentActivePage;
	ShowPage(currentActivePage, true);
	SetCountImage();
	if (currentActivePage == 0) ShowArrow(leftArrow, false);
}

void StorePageRenderer::OnPageToggle(bool toggle) {
	if (StorePage* page = storePage.Get())
		if (auto* parent = page->parent.Get()) parent->SetActive(toggle);
	// Only closing touches the tab here; its active look comes from the button's own click.
	if (!toggle)
		if (auto* button = pageButton.Get()) button->Deactivate();
}

} // namespace TamrokGame::StoreSystem
