#pragma once
// The scene-object save system: every ISaveable component of a scene gets its record back when the
// scene is built, and its record is written through: at the end of every frame (before the frame is
// drawn) each saveable of the active and kept scenes is asked for its record, and the ones whose
// text changed are written, in the frame's transaction together with every preference the frame
// set (see PrefsSystem). So a kill at any moment keeps what the player last saw: the money a note
// took and the area it paid, a bought area and the chain's step. The same write runs when the scene
// goes, the game pauses or quits, or code calls SaveAll. A saveable needs nothing more than a true
// OnSave; the cost of a frame that changed nothing is one record per saveable, written into a
// string kept for it (ISaveable::WriteRecord), or none where the saveable tells what its record is
// made from (ISaveable::RecordInputs) and that did not change, and one compare (its save condition is
// then not asked either): the system keeps its own list of saveables as components are added and
// destroyed, and each one's record key until something could change it, so the end-of-frame pass
// never walks the scene. One walk of that list serves the active scene and the kept objects.
//
// Ids. An object's id is its SaveId() when set, else the scene name and the path of names from
// its root, with "[k]" after a name that k earlier scene siblings share ("Level1/Site/Area_Bath[2]").
// Paths are fixed when the scene is built, so destroying or moving objects later does not shift
// them. Objects made at run time have no id unless code sets one, and are skipped. Objects kept
// across loads save under the scene name "Kept" (and find those records on their first load).
// A record key is id + "/" + the component's TypeName(), with "#n" for the n-th (from 1) further
// component of one type on one object.
//
// The system must exist before the first scene is built to load it: the app (or a test) calls
// Runtime::Get<SaveSystem>() at start.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

class ISaveable;
class PrefsSystem;
class RecordStore;

class SaveSystem : public RuntimeSystem {
public:
	static constexpr std::string_view KeptSceneName = "Kept";

	// Facade on the current runtime.
	static void SaveAll(); // the active scene, then kept objects
	static void SaveScene(Scene& scene);
	static void LoadScene(Scene& scene); // again, by hand (tools); the load runs by itself
	static std::optional<std::string> GetRecord(std::string_view key);
	static void DeleteAll(); // every record; preferences stay
	// "" when the object has no id or the component is not saveable.
	static std::string ObjectId(const SceneObject& object);
	static std::string RecordKey(const Component& component);

	void FrameEnd() override;
	void SceneBuilt(Scene& scene) override;
	void SceneUnloading(Scene& scene) override;
	void ComponentAttached(Component& component) override;
	void ObjectDestroyed(Object& object) override;
	void ApplicationPause(bool paused) override;
	void Shutdown() override;

private:
	struct Entry {
		Component* component;
		ISaveable* saveable;
		std::string key;
	};
	// A saveable of any scene, with its key as last worked out and what that key depended on.
	struct Known {
		Component* component = nullptr;
		ISaveable* saveable = nullptr;
		std::string key;
		const Scene* keyScene = nullptr;
		std::string keySaveId;
		uint64_t keyStamp = 0;
		// Another saveable of the scene had the same key when the keys last moved.
		bool sharesKey = false;
		// Where the store keeps this key's text, so the frame's compare needs no lookup; looked up
		// again after the key moves or the store deletes anything.
		const std::string* stored = nullptr;
		uint64_t storedDeletions = 0;
		// The record as last asked for, and the saveable's inputs then (see ISaveable::RecordInputs).
		std::string text;
		std::optional<uint64_t> inputs;
		// The store's Changes() when it was last seen holding `text` on `key`; 0: not since the key
		// or the text moved.
		uint64_t matchedAt = 0;
	};

	void Save(Scene& scene);
	void SaveScenes(Scene& first, Scene* second); // second: null, or saved after the first
	void WriteChanged(const std::vector<Known*>& saveables);
	void Track(Component& component, ISaveable& saveable);
	bool KeyMoved(const Known& known, const Scene& scene) const; // since the key was worked out
	void WorkOutKey(Known& known, const Scene& scene);
	// Asks for the text unless `inputs` (its RecordInputs now) match the kept text's; true when asked.
	bool Refresh(Known& known, std::optional<uint64_t> inputs);
	void MarkSharedKeys(const Scene& scene);
	const std::string* StoredText(Known& known, const RecordStore& records);
	void Load(Scene& scene);
	std::vector<Entry> Collect(Scene& scene, std::string_view sceneName);
	std::string IdIn(const SceneObject& object, std::string_view sceneName);
	const std::string& PathOf(const SceneObject& object);
	std::string ComputePath(const SceneObject& object) const;
	std::string_view SceneNameOf(const Scene& scene) const;

	std::unordered_map<uint64_t, std::string> paths; // creation id → path in its scene, fixed at build
	std::set<std::string, std::less<>> sharedKeysReported;
	std::vector<Known> known;     // in add order
	std::vector<Known*> inScene;  // those of the scene a pass saves first; kept for its storage
	std::vector<Known*> inSecond; // and of the one it saves after it
	std::unordered_map<const Component*, size_t> knownIndex;
	// Moves on whenever a key may have changed (a saveable destroyed shifts its "#n" siblings).
	uint64_t keyStamp = 1;
	PrefsSystem* prefs = nullptr; // this runtime's, which holds the records; found at the first save
};

} // namespace Engine
