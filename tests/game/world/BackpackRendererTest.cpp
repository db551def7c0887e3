/*
 * Takes one backpack through a fixed run of changes and checks after each that the HUD's total
 * text and its pop-ups agree with it. The renderer is wired to the bag, the text and three pop-ups
 * before its first frame. All steps share one world, so each expected row builds on the rows
 * before it and their order matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/StorageSystem/Renderers/BackpackRenderer.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// One step on the bag, then what the HUD shows: the total text and each pop-up's count (-1 hidden).
struct HudStep {
	const char* what;
	std::function<void(WorldScene&, Backpack&, BackpackRenderer&)> act;
	std::string total;
	std::array<int, 3> shown; // pop-ups for a, b, c
};

TEST(BackpackRendererTest, ShowsTheTotalAndOnePopupPerHeldKind) {
	TamrokGame::UpgradeSystem::Upgrade bought;
	WorldScene world;
	Backpack& bag = world.rt.Create("Bag").AddComponent<Backpack>();
	bag.capacity = 5;
	bag.Put(&world.a, 1); // held before the HUD starts: drawn at once
	Ui::Text& total = world.rt.Create("Total").AddComponent<Ui::Text>();
	std::vector<Ui::Text*> labels;
	BackpackRenderer& hud =
	    *world
	         .Spawn("Hud", {},
	                [&](SceneObject& o) {
		                auto& renderer = o.AddComponent<BackpackRenderer>();
		                renderer.backpack = HandleOf(bag);
		                renderer.capacityText = HandleOf(total);
		                for (const char* name : {"PopupA", "PopupB", "PopupC"}) { // matched in lower case
			                SceneObject& popup = world.rt.Create(name);
			                SceneObject& label = CreateObject("Label", &popup.GetTransform());
			                label.SetActive(false); // a hidden label still gets its count
			                labels.push_back(&label.AddComponent<Ui::Text>());
			                // Pop-ups and labels are added in the order a, b, c, so one index
			                // serves both lists and the step's expected counts.
			                renderer.itemPopups.push_back(popup.GetHandle());
		                }
	                })
	         .GetComponent<BackpackRenderer>();
	world.rt.RunFrames(1);

	// Adds the room by hand and then raises the event, which is what makes the renderer redraw.
	// Each call adds 3, so capacity goes 5, 8, 11.
	auto upgrade = [&](WorldScene&, Backpack& b, BackpackRenderer&) {
		b.capacity += 3;
		EventManager::TriggerEvent(BackpackRenderer::OnAfterUpgradeEvent, bought);
	};
	// The bag holds 1, then 1 + 2 = 3, then 3 - 1 = 2. Putting none of b leaves 2 and keeps its
	// pop-up hidden, and one b at the end makes 3.
	const HudStep steps[] = {
	    {"start", [](WorldScene&, Backpack&, BackpackRenderer&) {}, "1 / 5", {1, -1, -1}},
	    {"put", [](WorldScene& w, Backpack& b, BackpackRenderer&) { b.Put(&w.c, 2); }, "3 / 5", {1, -1, 2}},
	    {"take all a",
	     [](WorldScene& w, Backpack& b, BackpackRenderer&) { b.Get(&w.a, 1); },
	     "2 / 5",
	     {-1, -1, 2}},
	    {"put none",
	     [](WorldScene& w, Backpack& b, BackpackRenderer&) { b.Put(&w.b, 0); },
	     "2 / 5",
	     {-1, -1, 2}},
	    {"upgrade bought", upgrade, "2 / 8", {-1, -1, 2}},
	    {"disabled: no upgrade redraw",
	     [&](WorldScene& w, Backpack& b, BackpackRenderer& r) {
		     // Capacity does rise to 11 in this step, but the text stays at 2 / 8 until the next
		     // change to the bag redraws it as 3 / 11.
		     r.SetEnabled(false);
		     upgrade(w, b, r);
	     },
	     "2 / 8",
	     {-1, -1, 2}},
	    {"disabled: bag changes still show",
	     [](WorldScene& w, Backpack& b, BackpackRenderer&) { b.Put(&w.b, 1); },
	     "3 / 11",
	     {-1, 1, 2}},
	};
	for (const HudStep& step : steps) {
		// No frame runs between a step and its checks, so the redraw has to happen within the call
		// that changes the bag or raises the event.
		step.act(world, bag, hud);
		EXPECT_EQ(total.GetText(), step.total) << step.what;
		for (size_t k = 0; k < 3; ++k) {
			SceneObject& popup = *hud.itemPopups[k].Get();
			EXPECT_EQ(popup.ActiveSelf(), step.shown[k] >= 0) << step.what << " pop-up " << k;
			if (step.shown[k] >= 0) {
				EXPECT_EQ(labels[k]->GetText(), std::to_string(step.shown[k]))
				    << step.what << " pop-up " << k;
			}
		}
	}
}

} // namespace
