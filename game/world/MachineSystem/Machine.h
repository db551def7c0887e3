#pragma once
// A production station between input and output trays: whenever every input holds an item and
// every output has room, it takes one item from each input, plays its work animation, and puts one
// new item onto each output with room. Ready again `delayAfterProcess` seconds after producing,
// when it re-checks at once. It re-checks on every change of its trays, and also when one of them
// is emptied, so a machine blocked only by a full capacity-1 output starts when that is taken.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/world/MachineSystem/Tray.h"

class Machine : public Engine::Component {
public:
	static constexpr float FlightStrength = 2.0f;
	static constexpr float FlightSeconds = 0.15f;

	float animationTime = 3.0f;     // seconds of work, for machines whose animation uses it
	float delayAfterProcess = 0.3f; // seconds from producing to ready again (unscaled)
	std::vector<Engine::Handle<Tray>> inputs;
	std::vector<Engine::Handle<Tray>> outputs;
	bool isMachineReady = true; // false from the start of a cycle until its delay has passed

	void StartMachine();
	virtual void HandleInputsAndOutputs() {}
	// Every input holds an item and every output has room; an empty list counts as satisfied.
	virtual bool CheckStartCondition() const;
	virtual void Process();
	// The work between taking and making; base: an empty sequence.
	virtual Engine::Tw::Sequence Animate();
	virtual void OnAnimationStarted(); // takes the inputs
	virtual void OnAnimationEnded();   // makes the outputs

protected:
	void Start() override;

	// Pops one item from each input in order and flies it into the machine; returns the kinds.
	std::vector<const ResourceSO*> ConsumeInputs();
	// Creates an item of `kind` at the machine and flies it onto `output`'s next slot.
	void MakeOutput(Tray& output, const ResourceSO* kind);

private:
	void OnTrayChanged(bool) { StartMachine(); }
	void FinishCycle();
};
