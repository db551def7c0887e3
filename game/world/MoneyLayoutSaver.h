#pragma once
// Keeps how many notes a money pile holds across launches (not where they lay). On load it makes
// only the notes the pile is missing, so a pile the scene already stocks does not grow each launch;
// the new notes pop up with a small random kick a frame later. A note flying to the player is still
// on the pile when saved: it is counted, and comes back if the flight never finished. A record that
// is not a whole number in 0 … MaxNotes is ignored with a line.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/save/ISaveable.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"

class MoneyLayoutSaver : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view MalformedLine = "Malformed money pile record: ";
	static constexpr int MaxNotes = 1000; // far past any pile; each note is an object
	static constexpr float KickSideways = 0.25f;
	static constexpr float KickForce = 10.0f;

	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> layoutGroup; // inspector: the pile
	Engine::Prefab cashTemplate;

	std::string OnSave() override; // the pile's note count as decimal text
	std::optional<uint64_t> RecordInputs() override { return NoteCount(); }
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

private:
	size_t NoteCount() const;
};
