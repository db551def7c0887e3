#pragma once
// The hidden stand-in of one terrain tree that the mower can clear. Delete blanks the drawn tree,
// tells its grove and removes the stand-in; the mower calls it for every stand-in it cuts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TreeCreator;

class DestroyableTree : public Engine::Component {
public:
	int terrainIndex = 0;
	Engine::Handle<TreeCreator> creator; // set by the grove that made it

	void Delete();

private:
	void Blank();
};
