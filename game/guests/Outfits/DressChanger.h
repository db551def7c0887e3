#pragma once
// Dresses a character: one hair, one top and one bottom out of its alternatives, drawn at random or
// mapped from a carried item kind, and recolours the clothes through one DressColor per colour slot.
// Scenes bind these; no game code calls them.
//
// An item kind without a mapping leaves the outfit as it was, and a slot the character lacks, or a
// list with nothing in it, changes nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/guests/Outfits/DressColorType.h"
#include "game/guests/Outfits/ResourceToDress.h"

namespace Engine {
class SceneObject;
}
class DressColor;
class ResourceSO;

class DressChanger : public Engine::Component {
public:
	using List = std::vector<Engine::Handle<Engine::SceneObject>>;

	std::vector<Engine::Handle<DressColor>> dressColors; // inspector: one per DressColorType, in order
	List hairs, upDresses, downDresses;
	std::vector<ResourceToDress> resourceToDresses;
	int hairIndex = 0, upDressIndex = 0, downDressIndex = 0;

	static void DisableList(const List& list);
	void DressNaked();  // hides every top and bottom
	void ChangeDress(); // a random hair, top and bottom
	void AttachDress(const ResourceSO& resourceSO);
	void ChangeColorAll();
	void ChangeColorBy(DressColorType dressColorType);

private:
	const ResourceToDress* MappingFor(const ResourceSO& resourceSO) const;
	DressColor* Slot(DressColorType type) const;
	static int Draw(const List& list);
	static void Show(const List& list, int index);
};
