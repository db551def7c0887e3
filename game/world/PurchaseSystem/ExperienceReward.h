#pragma once
// Experience granted by a completed unlock: as fly-to-HUD tokens when the scene has a token
// manager, otherwise straight into the store, so a scene without a HUD still grants it.
namespace ExperienceReward {
// `experience` tokens carrying `experience` in all, from the centre of the screen; nothing for 0 or less.
void Grant(int experience);
} // namespace ExperienceReward
