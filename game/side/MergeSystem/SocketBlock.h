#pragma once
// A lid over a group of merge slots, bought with money: until then its slots are locked. Its badge
// reads the price ("$999", "$120K"); a tap without the money pulses the label red twice and
// changes nothing, a tap with it takes the price and opens the slots for good.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Engine::Ui {
class Text;
}

namespace TamrokGame::SlotSystem {

class Slot;

class SocketBlock : public Engine::Component {
public:
	static constexpr float PulseScale = 1.25f;
	static constexpr float PulseStepSeconds = 0.2f;
	static constexpr int PulseCount = 2;
	static constexpr Engine::Color RefusedColor{1, 0, 0, 1};

	std::vector<Engine::Handle<Slot>> slots;
	Engine::Handle<Engine::SceneObject> ui; // the price badge
	int price = 120000;
	Engine::Color priceTextColor = Engine::Color::White();
	Engine::Handle<Engine::Ui::Text> priceText;

	// "$" and the price below 1000, else "$" and whole thousands and "K".
	static std::string PriceLabel(int price);
	// The badge's tap.
	void Buy();
	// Opens the slots: the badge and the lid go.
	void Activate();
	bool Pulsing() const { return pulse.IsPlaying(); }

protected:
	void Start() override;

private:
	void Refuse();

	Engine::Tw::Sequence pulse;
};

} // namespace TamrokGame::SlotSystem
