#pragma once
// An area paid once per scene run to refill something (the herb beds' water): paid down one note at
// a time, it raises OnPurchaseCompleted, puts its price back and hides. Its zone copies the price
// only at its first frame, so a refill area shown again takes no more money.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/world/PurchaseSystem/Area.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Ui {
class Text;
}

class RefillArea : public Area {
public:
	static constexpr float PulseScale = 0.9f;

	// Inspector, in the scene's order (`price` comes from Area).
	std::string areaTitle;
	Engine::Handle<Engine::SceneObject> borders;
	Engine::Handle<Engine::Ui::Text> priceText; // may be absent
	Engine::Handle<Engine::Ui::Text> titleText; // may be absent
	Engine::Event<> OnPurchaseCompleted;

	void CheckPriceConditions() override;
	// Raises OnPurchaseCompleted, restores the price and hides; the label keeps its last text.
	void CompletePurchase();

protected:
	void Start() override;

private:
	int startPrice = 0;
	Engine::Tw::Sequence seq;
};
