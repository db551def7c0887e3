/*
 * Creates one "Managers" object and hangs a child under it for each manager, filling in the audio
 * sources, clips and data lists that they need. The sound part is the one with inner structure:
 * separate sources for effects, music and cash sounds, gathered at the end in one AudioManager.
 * The other managers are added with their defaults, apart from the upgrade and setting lists,
 * which are taken from the data assets while the scene is being built.
 */
#include "content/scenes/common/Managers.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "game/framework/AudioRandomizer.h"
#include "game/framework/CameraSystem/CameraManager.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "game/presentation/Menus/BackgroundMusic.h"
#include "game/presentation/UIPointerManager.h"
#include "game/services/Connectivity/WifiMonitor.h"

namespace Content {

using namespace Engine;

namespace {
void BuildAudio(SceneBuildContext& ctx, Transform& parent) {
	SceneObject& o = ctx.CreateObject("AudioManager", &parent);
	auto& effects = o.AddComponent<AudioSource>();
	// Has no clip of its own at this point, so it must not start with the scene; the music source
	// below keeps the default for this flag.
	effects.playOnAwake = false;
	SceneObject& musicObject = ctx.CreateObject("Music", &o.GetTransform());
	auto& music = musicObject.AddComponent<AudioSource>();
	music.clip = AudioClip::Get("music");
	music.loop = true;
	music.volume = 0.4f;
	musicObject.AddComponent<BackgroundMusic>().audioSource = Handle<AudioSource>(&music);
	SceneObject& cash = ctx.CreateObject("CashRandomizer", &o.GetTransform());
	// The cash sounds get a source on their own object, apart from the effects source, since the
	// randomizer is set to vary the pitch.
	cash.AddComponent<AudioSource>().playOnAwake = false;
	auto& randomizer = cash.AddComponent<AudioRandomizer>();
	randomizer.clips = {AudioClip::Get("cash1"), AudioClip::Get("cash2"), AudioClip::Get("cash3")};
	randomizer.changePitch = true;

	// Added last, when the sources and the randomizer it points to exist.
	auto& audio = o.AddComponent<AudioManager>();
	audio.audioSource = Handle<AudioSource>(&effects);
	audio.musicSource = Handle<AudioSource>(&music);
	audio.cashRandomizer = Handle<AudioRandomizer>(&randomizer);
	audio.buySound = AudioClip::Get("buy");
	audio.pickupSound = AudioClip::Get("pickup");
	audio.dropSound = AudioClip::Get("drop");
	audio.catchSound = AudioClip::Get("catch");
	audio.diveSound = AudioClip::Get("dive");
	audio.trashSound = AudioClip::Get("trash");
}
} // namespace

void BuildManagers(SceneBuildContext& ctx) {
	SceneObject& root = ctx.CreateObject("Managers");
	Transform& t = root.GetTransform();
	// Takes the whole set of upgrade assets, so a new one needs no change here. The settings below
	// are handled in the same way.
	ctx.CreateObject("UpgradeManager", &t)
	    .AddComponent<TamrokGame::UpgradeSystem::UpgradeManager>()
	    .upgrades = Assets<TamrokGame::UpgradeSystem::Upgrade>::All();
	BuildAudio(ctx, t);
	ctx.CreateObject("HapticManager", &t).AddComponent<HapticManager>();
	ctx.CreateObject("SettingsManager", &t).AddComponent<SettingsManager>().settings = Assets<Setting>::All();
	ctx.CreateObject("LevelManager", &t).AddComponent<TamrokGame::LevelSystem::LevelManager>();
	ctx.CreateObject("GameManager", &t).AddComponent<TamrokGame::LevelSystem::GameManager>();
	ctx.CreateObject("UIManager", &t).AddComponent<TamrokGame::UISystem::UIManager>();
	ctx.CreateObject("CameraManager", &t).AddComponent<TamrokGame::CameraSystem::CameraManager>();
	ctx.CreateObject("UIPointerManager", &t).AddComponent<UIPointerManager>();
	ctx.CreateObject("WifiMonitor", &t).AddComponent<WifiMonitor>(); // its panel: BuildScreens' "Offline"
}

} // namespace Content
