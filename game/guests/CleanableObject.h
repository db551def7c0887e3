#pragma once
// Anything that gets dirty and is cleaned by standing in its zone: beds and rugs in rooms, baths,
// toilets, chairs and the dirt spots on the ground. Clean and UnClean switch the state, show or hide
// the zone and raise the matching event; rooms and facilities listen to those events.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class CleanObjectTrigger;
class CleanPreset;

class CleanableObject : public Engine::Component {
public:
	static constexpr int SpotTokens = 2;      // tokens a cleaned dirt spot pays
	static constexpr float SpotMoney = 10.0f; // in all, so 5 a token
	static constexpr float TokenScatter = 250.0f;

	// Inspector, in the scene's order.
	Engine::Handle<CleanObjectTrigger> cleanObjectTrigger;
	Engine::Event<> CleaningCompleted; // raised when the object becomes clean
	Engine::Event<> UnCleaning;        // raised when it becomes dirty
	bool isCleaned = true;
	Engine::Handle<CleanPreset> cleanPreset; // a dirt spot's place, set by the spawner

	bool IsCleaned() const { return isCleaned; }
	void Clean();   // hides the zone, sets isCleaned, raises CleaningCompleted
	void UnClean(); // shows the zone, clears isCleaned, raises UnCleaning

	// Bound to a dirt spot's CleaningCompleted: frees its place, lowers the spawner's live count
	// and pays 2 tokens (10 in all) from the middle of the screen.
	void OnClean();
	// The tutorial's spots: only the 2 tokens.
	void OnCleanTutorial();

private:
	static void PayTokens();
};
