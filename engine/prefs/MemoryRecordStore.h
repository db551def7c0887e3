#pragma once
// The headless record store: the same batches with nothing behind the in-memory copy (tests, and
// the fallback when the data directory cannot be written).

#include "engine/prefs/RecordStore.h"

namespace Engine {

class MemoryRecordStore : public RecordStore {
protected:
	void Persist(const Batch&) override {}
	void PersistDelete(const std::string&) override {}
	void PersistClear() override {}
};

} // namespace Engine
