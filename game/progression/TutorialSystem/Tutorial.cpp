/*
 * Reads a step's text, with the message as a required field, and registers the record type under
 * its data name.
 */
#include "game/progression/TutorialSystem/Tutorial.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"

void TutorialMessage::Read(Engine::AssetReader& reader) {
	reader.Required("message", message);
	reader.Field("bottomText", bottomText);
}

void RegisterTutorialAssets(Engine::AssetSystem& assets) {
	assets.Register<TutorialMessage>("tutorial_steps");
}
