#pragma once
// The one manager that sends rewards to the wallet as fly-to-HUD tokens: a caller asks for a number
// of tokens carrying a total value; they appear at a world or screen point, burst out, fly to the
// matching HUD counter and pay their shares when they land (see PopUI for the exactly-once rule).
// Tokens and "$" text pop-ups come from object pools, so a warm pool allocates nothing per burst.
//
// Token positions are screen pixels on the overlay canvas, origin bottom-left. A source or target
// counts as "zero" (the default) when its squared length is below 1e-10.

#include <array>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "game/framework/MoneySpawner.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/presentation/MoneyPopper/PopUI.h"

namespace Engine::Ui {
class Canvas;
class RectTransform;
} // namespace Engine::Ui
class MoneyDisplay;
class ExperienceDisplay;
class GoldenButtonDisplay;
class GemDisplay;
class HudCounter;

class MoneyPopper : public TamrokGame::Singleton::SingletonBehaviour<MoneyPopper>, public IMoneySpawner {
public:
	static constexpr float DefaultScatter = 250.0f; // canvas units around the source
	static constexpr float BringForwardSeconds = 2.5f;
	static constexpr int ParentSortingOrder = 999;
	static constexpr std::string_view ParentName = "MoneyPopperParent";

	// Inspector, in the scene's order. Templates carry their token component (text: a label).
	Engine::Prefab moneyTemplate;
	Engine::Prefab experienceTemplate;
	Engine::Prefab goldenButtonTemplate;
	Engine::Prefab gemTemplate;
	Engine::Prefab moneyTextTemplate;
	Engine::Handle<Engine::Ui::RectTransform> moneyPopperParent; // optional; made at start when empty
	Engine::Handle<MoneyDisplay> moneyDisplay;
	Engine::Handle<ExperienceDisplay> experienceDisplay;
	Engine::Handle<GoldenButtonDisplay> goldenButtonDisplay;
	Engine::Handle<GemDisplay> gemDisplay;
	Engine::Handle<Engine::Ui::Canvas> moneyPopperParentCanvas; // the canvas made at start, if any

	// Money tokens. From a world `source` (projected by the main camera; zero: the parent's centre),
	// or from a canvas point with uiSpace (zero then is the bottom-left corner). A zero target is the
	// kind's counter icon, or the parent's top-right corner without a counter. bringForward lifts
	// the counter above the tokens for 2.5 s. interval > 0 delays every token by that much; else
	// several tokens each leave after a random 0..1 s. A count below 1 sends nothing.
	void Spawn(int count, float moneyValue, Engine::Vec3 source = {}, float scatterRange = DefaultScatter,
	           Engine::Vec3 target = {}, bool bringForward = false, float interval = 0,
	           bool uiSpace = false) override;
	// Gem tokens: whole shares, the remainder of the split riding on the last token, so every gem
	// arrives. A count below 1 pays the gems at once.
	void SpawnGem(int count, int gemValue, Engine::Vec3 source = {}, float scatterRange = DefaultScatter,
	              Engine::Vec3 target = {}, bool bringForward = false, float interval = 0,
	              bool uiSpace = false);
	// Experience and golden-button tokens: as Spawn, except that a zero source is the parent's
	// centre even with uiSpace.
	void SpawnExp(int count, float expValue, Engine::Vec3 source = {}, float scatterRange = DefaultScatter,
	              Engine::Vec3 target = {}, bool bringForward = false, float interval = 0,
	              bool uiSpace = false);
	void SpawnButton(int count, float buttonValue, Engine::Vec3 source = {},
	                 float scatterRange = DefaultScatter, Engine::Vec3 target = {}, bool bringForward = false,
	                 float interval = 0, bool uiSpace = false);
	// Spawn(count, count) and Spawn(count, moneyValue, source) with every other default.
	void Spawn(int count);
	void SpawnAll(int count, float moneyValue, Engine::Vec3 source = {});
	// A "$" label at a world point (zero: the centre) from the text template; the money is added
	// at once. The label's own motion and its return (ReleaseText) belong to the template.
	void SpawnText(float moneyValue, Engine::Vec3 source = {});

	// The counter a kind's tokens aim at and pulse; null when none is set (or it is gone).
	HudCounter* CounterFor(TokenKind kind) const;
	// Pool returns, for landed tokens and finished text pop-ups.
	void ReleaseToken(PopUI& token);
	void ReleaseText(Engine::SceneObject& popup);

	static bool IsZero(Engine::Vec3 v) { return v.SqrMagnitude() < 1e-10f; }

protected:
	void Start() override;

private:
	struct Burst {
		TokenKind kind;
		int count;
		float share;     // per token
		float lastShare; // the last token's (gems carry the remainder)
		Engine::Vec3 start, target;
		float scatterRange, interval;
	};

	void TakeCounters();
	void EnsureParent();
	Engine::Vec2 ParentSize(); // screen pixels
	Engine::Vec3 Centre();
	Engine::Vec3 StartPoint(Engine::Vec3 source, bool uiSpace, bool zeroFirst);
	Engine::Vec3 TargetPoint(TokenKind kind, Engine::Vec3 target);
	void Send(TokenKind kind, int count, float value, float lastShare, Engine::Vec3 start,
	          Engine::Vec3 target, bool bringForward, float scatterRange, float interval);
	void Launch(const Burst& burst, int index);
	PopUI* TakeToken(TokenKind kind, Engine::Vec3 at);
	Engine::ObjectPool* PoolFor(TokenKind kind);
	const Engine::Prefab& TemplateFor(TokenKind kind) const;

	std::array<std::optional<Engine::ObjectPool>, 4> tokenPools; // by TokenKind
	std::optional<Engine::ObjectPool> textPool;
};
