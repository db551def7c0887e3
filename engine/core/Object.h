#pragma once
// The common base of scene objects and components: a slot in the runtime's object registry, so
// handles can tell a live object from a destroyed one, and a creation number that orders everything
// that must run "in creation order" (phases, trigger events, finds of equal rank).

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Object {
public:
	virtual ~Object();
	Object(const Object&) = delete;
	Object& operator=(const Object&) = delete;

	// False from the moment Destroy is called on this object or an ancestor.
	bool IsAlive() const { return alive; }
	uint64_t CreationId() const { return creationId; }
	uint32_t SlotIndex() const { return slot; }
	uint32_t SlotGeneration() const { return generation; }

	// The class name with "::" written as "." ("TamrokGame.EventSystem.EventManager"), from the
	// dynamic type. Stable across builds, so save records may be keyed by it.
	std::string_view TypeName() const;

protected:
	Object();

private:
	friend class Runtime;
	friend class ObjectRegistry;
	uint32_t slot = 0;       // registry index + 1; 0 while unregistered
	uint32_t generation = 0; // the slot's generation when this object took it
	uint64_t creationId = 0;
	bool alive = true;
};

// The same dotted name for a type, without an instance ("TamrokGame.LevelSystem.LevelManager").
std::string DottedTypeName(const std::type_info& type);
template <class T> std::string TypeNameOf() {
	return DottedTypeName(typeid(T));
}

} // namespace Engine
