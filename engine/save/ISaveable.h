#pragma once
// What a component implements to keep state across sessions, as a second base beside
// Engine::Component (`class TraySaver : public Engine::Component, public Engine::ISaveable`).
// The save system asks it for one text record, keyed by its object's id and its type name.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class ISaveable {
public:
	virtual ~ISaveable() = default;

	// The record to keep; called at the end of every frame and on pause, quit, before the scene's
	// teardown and on SaveAll, and written when its text changed. So it must describe everything the
	// player can see of the state (money on its way to an area included), be cheap, and change
	// nothing.
	virtual std::string OnSave() = 0;
	// The same record written into `out`, replacing what it holds: the end-of-frame pass hands every
	// saveable one string whose storage it keeps, so a saveable asked every frame for a long record
	// can override this to write it without making a string each time.
	virtual void WriteRecord(std::string& out) { out = OnSave(); }
	// A number standing for everything the record is written from, for a saveable that can tell it
	// cheaply (a flag and a price, a count): while it stays the same the end-of-frame pass keeps the
	// text it was last given instead of asking for the record again, so two equal numbers must
	// always mean the same text. Nothing (the default) asks every time. Asked at every frame end,
	// before OnSaveCondition (which is then asked only when the number moved), so it must change
	// nothing either.
	virtual std::optional<uint64_t> RecordInputs() { return std::nullopt; }
	// The record kept last time, once, after the scene is built and before any Awake; never
	// called when there is no record.
	virtual void OnLoad(const std::string& record) = 0;
	// False skips this save and leaves the previous record as it was (a half-done purchase).
	virtual bool OnSaveCondition() { return true; }

protected:
	// OnSave for a saveable whose WriteRecord is the real writer.
	std::string RecordFromWriter() {
		std::string out;
		WriteRecord(out);
		return out;
	}
};

} // namespace Engine
