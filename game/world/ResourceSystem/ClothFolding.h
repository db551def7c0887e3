#pragma once
// The three looks of a clothing item: folded while carried in a pile, unfolded on its hanger while
// it sits on a rail or shop tray.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class ClothFolding : public Engine::Component {
public:
	Engine::Handle<Engine::SceneObject> folded;   // inspector
	Engine::Handle<Engine::SceneObject> unfolded; // inspector
	Engine::Handle<Engine::SceneObject> hanger;   // inspector: shown with the unfolded look

	void Fold();
	void Unfold();

	// Folds the item's look when it has one; items of other kinds are left alone.
	static void FoldItem(Engine::SceneObject& item);
	static void UnfoldItem(Engine::SceneObject& item);

protected:
	void Start() override { Fold(); }

private:
	void Show(bool isFolded);
};
