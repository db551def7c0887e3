/*
 * Grants experience by one of two paths: through the MoneyPopper when there is one, otherwise by
 * adding to the stored total. The early return keeps a single grant from taking both.
 */
#include "game/world/PurchaseSystem/ExperienceReward.h"

#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"

namespace ExperienceReward {

void Grant(int experience) {
	if (experience <= 0) return;
	if (MoneyPopper* popper = MoneyPopper::TryInstance()) {
		popper->SpawnExp(experience, static_cast<float>(experience), {}, MoneyPopper::DefaultScatter, {},
		                 false, 0.0f, true);
		return;
	}
	SaveData::SetExperience(SaveData::Experience() + experience);
}

} // namespace ExperienceReward
