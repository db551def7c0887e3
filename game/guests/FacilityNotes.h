#pragma once
// The banknotes a facility lays for a visit (the bathhouse and the food truck): as many notes as it
// takes to cover the amount, each popping in at the pile's next free slot 0.1 s after the one
// before and kicked with a small random impulse when it has a body. A pile without a template, an
// amount of 0 or less, or a note worth 0 or less makes no notes.

#include "engine/core/Scene.h"

namespace TamrokGame::LayoutSystem {
class LayoutGroup3D;
}

namespace FacilityNotes {

inline constexpr float PopSeconds = 0.2f;
inline constexpr float PopStagger = 0.1f;
inline constexpr float SideKick = 1.25f;
inline constexpr float UpKick = 5.0f;

// The smallest whole number of notes worth `noteValue` each that is not below `amount`.
int NotesFor(float amount, float noteValue);
// Lays the notes for `amount` on `pile` from `note` (a Cash note; its money is one note's worth).
void Spawn(TamrokGame::LayoutSystem::LayoutGroup3D& pile, const Engine::Prefab& note, float amount);

} // namespace FacilityNotes
