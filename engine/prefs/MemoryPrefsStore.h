#pragma once
// The headless preference store: the same rules with nothing behind the in-memory copy (tests, and
// the fallback when the data directory cannot be written).

#include "engine/prefs/PrefsStore.h"

namespace Engine {

class MemoryPrefsStore : public PrefsStore {
protected:
	void Persist(const std::string&, const PrefValue*) override {}
	void PersistClear() override {}
	void Checkpoint() override {}
};

} // namespace Engine
