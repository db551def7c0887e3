#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_set>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

namespace Engine::Ui {

namespace {

using Type = EventTriggerType;

bool IsPressKind(Type t) {
	return t == Type::PointerDown || t == Type::PointerUp || t == Type::PointerClick;
}
bool IsDragKind(Type t) {
	return t == Type::BeginDrag || t == Type::Drag || t == Type::EndDrag;
}
bool IsHoverKind(Type t) {
	return t == Type::PointerEnter || t == Type::PointerExit;
}

template <class Pred> bool HasHandler(const SceneObject& o, Pred kinds) {
	static constexpr Type All[] = {Type::PointerEnter, Type::PointerExit, Type::PointerDown, Type::PointerUp,
	                               Type::PointerClick, Type::Drag,        Type::BeginDrag,   Type::EndDrag};
	for (const auto& c : o.Components()) {
		if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
		if (const auto* h = dynamic_cast<const PointerHandler*>(c.get()))
			for (Type t : All)
				if (kinds(t) && h->HandlesPointer(t)) return true;
	}
	return false;
}

template <class Pred> SceneObject* FindReceiver(SceneObject* from, Pred kinds) {
	for (SceneObject* o = from; o;) {
		if (HasHandler(*o, kinds)) return o;
		Transform* parent = o->GetTransform().Parent();
		o = parent ? &parent->GetObject() : nullptr;
	}
	return nullptr;
}

// Calls every handler of `type` on the object; handlers are re-checked by handle because a
// callback may destroy the object or its neighbours.
void Deliver(SceneObject* target, Type type, PointerEventData data) {
	if (!target) return;
	std::vector<Handle<Component>> handlers;
	for (const auto& c : target->Components())
		if (c->IsAlive() && c->IsActiveAndEnabled())
			if (const auto* h = dynamic_cast<const PointerHandler*>(c.get()); h && h->HandlesPointer(type))
				handlers.push_back(Handle<Component>(c.get()));
	for (const auto& handle : handlers)
		if (Component* c = handle.Get())
			if (c->IsActiveAndEnabled()) dynamic_cast<PointerHandler*>(c)->OnPointerEvent(type, data);
}

RgbaF ToRgba(Color c) {
	return {c.r, c.g, c.b, c.a};
}
RectF ToRectF(Rect r) {
	return {r.x, r.y, r.width, r.height};
}

Rect Shifted(Rect r, Vec2 by) {
	return {r.x + by.x, r.y + by.y, r.width, r.height};
}

} // namespace

UiSystem::UiSystem() {
	order = -50; // after the input system (-100) in the input phase
	input = &Input::System();
	input->pointerOverUi = [this](Vec2 p) {
		RebuildLayout();
		return RaycastLaidOut(p, nullptr) != nullptr;
	};
}

UiSystem::~UiSystem() {
	// The input system was made before us, so it is torn down after us: unhook it.
	if (input) input->pointerOverUi = nullptr;
}

// --- layout and hit testing ------------------------------------------------------------------

void UiSystem::RegisterCanvas(Canvas& canvas) {
	const Handle<Canvas> h(canvas);
	if (std::find(canvases.begin(), canvases.end(), h) == canvases.end()) canvases.push_back(h);
	NoteChange();
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
	const Handle<Canvas> h(canvas);
	std::erase_if(canvases, [&](const Handle<Canvas>& c) { return c == h || !c.IsAlive(); });
	NoteChange();
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
	std::vector<Canvas*> out;
	for (const Handle<Canvas>& h : canvases)
		if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
	// Ties keep creation order, so a canvas made later draws on top, as a later sibling does.
	std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
		if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
		if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
		return a->CreationId() < b->CreationId();
	});
	return out;
}

void UiSystem::RebuildLayout() {
	for (Canvas* c : SortedCanvases())
		LayoutRebuilder::RebuildCanvas(*c);
}

std::optional<Rect> UiSystem::ScreenRect(const RectTransform& rect) const {
	const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
	const bool overlay = !canvas || canvas->RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	if (!overlay && !camera) return std::nullopt;
	Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
	for (Vec3 corner : rect.GetWorldCorners()) {
		if (!overlay) {
			corner = camera->WorldToScreenPoint(corner);
			if (corner.z <= camera->nearClip) return std::nullopt;
		}
		lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
		hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
	}
	return Rect::MinMax(lo, hi);
}

void UiSystem::Collect(Canvas& canvas, std::vector<Entry>& out) const {
	// Viewports clip what scrolls inside them.
	std::unordered_set<const SceneObject*> clippers;
	for (ScrollRect* s : canvas.Object().GetComponentsInChildren<ScrollRect>())
		if (s->IsActiveAndEnabled())
			if (const RectTransform* v = s->Viewport()) clippers.insert(&v->Object());

	std::function<void(SceneObject&, float, bool, std::optional<Rect>)> visit =
	    [&](SceneObject& o, float alpha, bool blocks, std::optional<Rect> clip) {
		    if (!o.ActiveSelf()) return;
		    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
			    if (!g->Enabled()) continue;
			    if (g->ignoreParentGroups) alpha = 1, blocks = true;
			    alpha *= g->alpha;
			    blocks = blocks && g->blocksRaycasts;
		    }
		    const RectMask2D* mask = o.GetComponent<RectMask2D>();
		    if ((mask && mask->Enabled()) || clippers.count(&o))
			    if (const auto* rect = o.GetComponent<RectTransform>())
				    if (const auto screen = ScreenRect(*rect))
					    clip = clip ? clip->Intersect(*screen) : *screen;
		    for (Graphic* g : o.GetComponents<Graphic>())
			    out.push_back({g, alpha, blocks, clip});
		    const std::vector<Transform*> children = o.GetTransform().Children();
		    for (Transform* child : children)
			    if (child->IsAlive()) visit(child->GetObject(), alpha, blocks, clip);
	    };
	visit(canvas.Object(), 1.0f, true, std::nullopt);
}

Graphic* UiSystem::RaycastLaidOut(Vec2 screen, std::vector<Graphic*>* all) {
	const std::vector<Canvas*> canvases = SortedCanvases();
	std::vector<Entry> entries;
	for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
		const auto* raycaster = (*c)->GetComponent<GraphicRaycaster>();
		if (!raycaster || !raycaster->Enabled()) continue;
		entries.clear();
		Collect(**c, entries);
		for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
			Graphic* g = e->graphic;
			if (!g->Enabled() || !g->raycastTarget || !e->blocks) continue;
			if (e->clip && !e->clip->Contains(screen)) continue;
			const RectTransform* rect = g->GetRectTransform();
			if (!rect) continue;
			const auto r = ScreenRect(*rect);
			if (!r || !r->Contains(screen)) continue;
			if (!all) return g;
			all->push_back(g);
		}
	}
	return all && !all->empty() ? all->front() : nullptr;
}

Graphic* UiSystem::Raycast(Vec2 screen) {
	RebuildLayout();
	return RaycastLaidOut(screen, nullptr);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
	RebuildLayout();
	std::vector<Graphic*> all;
	RaycastLaidOut(screen, &all);
	return all;
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
	if (pointerId != MousePointerId) {
		auto it = pointers.find(pointerId);
		return it != pointers.end() && it->second.overUi;
	}
	for (const auto& [id, p] : pointers)
		if (p.overUi) return true;
	return false;
}

// --- pointer events ----------------------------------------------------------------------------

void UiSystem::Input() {
	std::erase_if(pointers, [](const auto& kv) { return kv.second.ended; });
	RebuildLayout();

	const InputSystem& in = *input;
	bool anyWorldRaycaster = false;
	for (const Handle<Canvas>& h : canvases)
		if (const Canvas* c = h.Get(); c && !c->IsOverlay() && c->IsActiveAndEnabled())
			if (const auto* r = c->GetComponent<GraphicRaycaster>(); r && r->Enabled())
				anyWorldRaycaster = true;
	bool touching = false;
	for (int i = 0; i < in.TouchCount(); ++i) {
		const Touch t = in.GetTouch(i);
		touching = true;
		const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
		const bool began = t.phase == TouchPhase::Began;
		if (!began && !ended)
			if (auto it = pointers.find(t.fingerId);
			    it != pointers.end() && Resting(it->second, t.position, anyWorldRaycaster))
				continue;
		ProcessPointer(t.fingerId, t.position, began, ended, t.phase == TouchPhase::Canceled);
	}
	auto mouse = pointers.find(MousePointerId);
	if (touching) {
		// A touch screen reports the touch as a mouse too; let the touch speak alone.
		if (mouse != pointers.end()) {
			mouse->second.overUi = false;
			mouse->second.testedAt = 0; // answer again once the touches are gone
		}
		return;
	}
	const bool pressed = in.GetMouseButtonDown(0), released = in.GetMouseButtonUp(0);
	if (!pressed && !released && mouse != pointers.end() &&
	    Resting(mouse->second, in.MousePosition(), anyWorldRaycaster))
		return;
	ProcessPointer(MousePointerId, in.MousePosition(), pressed, released, false);
}

// Whether a pointer can skip this frame's hit test: see "resting" in the header.
bool UiSystem::Resting(const Pointer& p, Vec2 position, bool anyWorldRaycaster) const {
	if (!p.seen || p.down || p.dragging || anyWorldRaycaster || p.testedAt != changes) return false;
	if (position != p.position) return false;
	if (p.hover.IsAlive()) {
		if (!HasHandler(*p.hover.Get(), IsHoverKind)) return false;
	} else if (p.hover != Handle<SceneObject>()) {
		return false; // the receiver was destroyed
	}
	return true;
}

void UiSystem::ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool canceled) {
	Pointer& p = pointers[id];
	const Vec2 delta = p.seen ? position - p.position : Vec2{};
	p.seen = true;
	p.position = position;
	p.testedAt = changes;

	Graphic* hit = RaycastLaidOut(position, nullptr);
	p.overUi = hit != nullptr;
	SceneObject* hitObject = hit ? &hit->Object() : nullptr;
	SceneObject* worldObject = nullptr;
	Ray ray;
	auto castWorld = [&]() -> SceneObject* {
		const Camera* camera = Camera::Main();
		if (!worldRaycast || !camera) return nullptr;
		ray = camera->ScreenPointToRay(position);
		EventTrigger* trigger = worldRaycast(ray);
		return trigger ? &trigger->Object() : nullptr;
	};

	auto data = [&]() {
		PointerEventData d;
		d.pointerId = id;
		d.position = position;
		d.delta = delta;
		d.pressPosition = p.pressPosition;
		d.hitObject = Handle<SceneObject>(hitObject ? hitObject : worldObject);
		d.pointerPress = p.press;
		d.pointerDrag = p.drag;
		d.dragging = p.dragging;
		d.overWorld = p.world;
		d.worldRay = ray;
		return d;
	};

	// Hover: the mouse always, a touch while it is on the screen.
	SceneObject* hover = hitObject ? FindReceiver(hitObject, IsHoverKind) : nullptr;
	if (hover != p.hover.Get()) {
		Deliver(p.hover.Get(), Type::PointerExit, data());
		p.hover = Handle<SceneObject>(hover);
		Deliver(hover, Type::PointerEnter, data());
	}

	if (pressed) {
		p.pressPosition = position;
		p.down = true;
		p.dragging = false;
		p.world = false;
		p.press = p.drag = {};
		if (hitObject) {
			p.press = Handle<SceneObject>(FindReceiver(hitObject, IsPressKind));
			p.drag = Handle<SceneObject>(FindReceiver(hitObject, IsDragKind));
		} else if ((worldObject = castWorld())) {
			p.world = true;
			if (HasHandler(*worldObject, IsPressKind)) p.press = Handle<SceneObject>(worldObject);
			if (HasHandler(*worldObject, IsDragKind)) p.drag = Handle<SceneObject>(worldObject);
		}
		Deliver(p.press.Get(), Type::PointerDown, data());
	} else if (p.down && delta.SqrMagnitude() > 0) {
		if (!p.dragging && p.drag.Get() && Distance(position, p.pressPosition) >= dragThreshold) {
			p.dragging = true;
			if (p.press != p.drag) {
				// The drag belongs to someone else (a scroll view behind a button): no click.
				Deliver(p.press.Get(), Type::PointerUp, data());
				p.press = {};
			}
			Deliver(p.drag.Get(), Type::BeginDrag, data());
		}
		if (p.dragging) Deliver(p.drag.Get(), Type::Drag, data());
	}

	if (released && p.down) {
		if (p.dragging) Deliver(p.drag.Get(), Type::EndDrag, data());
		if (SceneObject* press = p.press.Get()) {
			Deliver(press, Type::PointerUp, data());
			SceneObject* under = nullptr;
			if (p.world)
				under = (worldObject = castWorld());
			else if (hitObject)
				under = FindReceiver(hitObject, IsPressKind);
			if (!canceled && under == press && p.press.Get()) Deliver(press, Type::PointerClick, data());
		}
		p.down = p.dragging = p.world = false;
		p.press = p.drag = {};
	}
	if (released && id != MousePointerId) {
		Deliver(p.hover.Get(), Type::PointerExit, data());
		p.hover = {};
		p.ended = true; // still answers IsPointerOverUi for the rest of this frame
	}
}

// --- drawing -------------------------------------------------------------------------------------

const Font& UiSystem::TextFont() {
	if (!fontTried) {
		fontTried = true;
		if (!font.LoadDefault()) Log::Error("UI: no font found; text will not measure or draw");
	}
	return font;
}

bool UiSystem::LoadFont(const std::string& path) {
	fontTried = true;
	return font.Load(path);
}

void UiSystem::Draw(Renderer2D& renderer) {
	RebuildLayout();
	const Runtime& rt = Runtime::Current();
	TextFont();
	renderer.Begin({rt.ScreenWidth(), rt.ScreenHeight()});
	std::vector<Entry> entries;
	for (Canvas* canvas : SortedCanvases()) {
		if (!canvas->IsOverlay() && !Camera::Main()) continue;
		entries.clear();
		Collect(*canvas, entries);
		std::optional<Rect> clip;
		for (const Entry& e : entries)
			DrawEntry(renderer, e, clip);
		if (clip) renderer.SetClip(std::nullopt);
	}
	renderer.End();
}

void UiSystem::DrawEntry(Renderer2D& renderer, const Entry& entry, std::optional<Rect>& clip) {
	const Graphic& g = *entry.graphic;
	if (!g.Enabled() || entry.alpha <= 0) return;
	const RectTransform* rect = g.GetRectTransform();
	if (!rect) return;
	const auto screen = ScreenRect(*rect);
	if (!screen) return;
	if (entry.clip != clip) {
		clip = entry.clip;
		renderer.SetClip(clip ? std::optional<RectF>(ToRectF(*clip)) : std::nullopt);
	}
	// Pixels per canvas unit here, for font sizes, sliced corners and effect offsets.
	const Rect local = rect->GetRect();
	const Canvas* canvas = g.GetCanvas();
	const float unit = local.width > 0    ? screen->width / local.width
	                   : local.height > 0 ? screen->height / local.height
	                   : canvas           ? canvas->ScaleFactor()
	                                      : 1.0f;

	for (const Shadow* effect : g.Object().GetComponents<Shadow>()) {
		if (!effect->Enabled()) continue;
		Color c = effect->effectColor;
		c.a *= entry.alpha * g.color.a;
		for (int i = 0; i < effect->CopyCount(); ++i)
			DrawGraphic(renderer, g, Shifted(*screen, effect->CopyOffset(i) * unit), unit, c, true);
	}
	Color c = g.color;
	c.a *= entry.alpha;
	DrawGraphic(renderer, g, *screen, unit, c, false);
}

void UiSystem::DrawGraphic(Renderer2D& renderer, const Graphic& graphic, Rect screen, float unit, Color color,
                           bool effect) {
	const SpriteAtlas& atlas = renderer.Atlas();
	if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
		const Sprite* sprite = image->sprite.empty() ? &atlas.WhiteSprite() : atlas.Find(image->sprite);
		if (!sprite) sprite = &atlas.WhiteSprite();
		Rect dst = screen;
		if (image->preserveAspect && sprite->size.x > 0 && sprite->size.y > 0 && dst.height > 0) {
			const float aspect = static_cast<float>(sprite->size.x) / static_cast<float>(sprite->size.y);
			const Vec2 centre = dst.Center();
			if (dst.width / dst.height > aspect)
				dst.width = dst.height * aspect;
			else
				dst.height = dst.width / aspect;
			dst.x = centre.x - dst.width * 0.5f;
			dst.y = centre.y - dst.height * 0.5f;
		}
		const bool sliced = sprite->border != glm::vec4(0.0f);
		if (image->type == ImageType::Sliced && sliced)
			renderer.DrawSliced(ToRectF(dst), *sprite, ToRgba(color), unit * image->pixelsPerUnitMultiplier);
		else if (image->type == ImageType::Filled)
			renderer.DrawSprite(
			    ToRectF(dst), *sprite, ToRgba(color),
			    {image->fillMethod, image->fillOrigin, image->fillClockwise, image->FillAmount()});
		else
			renderer.DrawSprite(ToRectF(dst), *sprite, ToRgba(color));
		return;
	}
	if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
		if (raw->texture)
			renderer.DrawTexture(ToRectF(screen), raw->texture, ToRectF(raw->uvRect), ToRgba(color));
		else
			renderer.DrawRect(ToRectF(screen), ToRgba(color));
		return;
	}
	const auto* text = dynamic_cast<const Text*>(&graphic);
	if (!text || !font.IsLoaded()) return;
	// Runs are parsed with an opaque base so tagged colours fade with the label's own alpha.
	Color base = text->color;
	base.a = 1;
	// Parsed in canvas units and scaled after, so a <size> tag is in the same units as fontSize
	// and a tagged word keeps its proportion to the rest of the label on every screen size.
	std::vector<TextRun> runs = ParseRichText(text->text, base, text->fontSize, text->richText);
	for (TextRun& run : runs) {
		run.size *= unit;
		const float a = run.color.a * color.a;
		run.color = effect ? color : run.color;
		run.color.a = a;
	}
	const TextLayout layout = LayoutText(font, runs, screen, text->alignment, text->wrap, text->lineSpacing);
	for (const PlacedRun& piece : layout.pieces) {
		const TextRun& run = runs[piece.run];
		const RgbaF c = ToRgba(run.color);
		if (run.sprite >= 0) {
			for (const Sprite& s : atlas.Sprites())
				if (s.index == run.sprite)
					renderer.DrawSprite(
					    {piece.baseline.x, piece.baseline.y + font.Descent(run.size), run.size, run.size}, s,
					    c);
			continue;
		}
		renderer.DrawText(font, piece.text, {piece.baseline.x, piece.baseline.y}, run.size, c);
		if (run.bold)
			renderer.DrawText(font, piece.text,
			                  {piece.baseline.x + std::max(1.0f, run.size * 0.04f), piece.baseline.y},
			                  run.size, c);
		if (run.underline)
			renderer.DrawRect({piece.baseline.x, piece.baseline.y - run.size * 0.12f, piece.width,
			                   std::max(1.0f, run.size * 0.06f)},
			                  c);
	}
}

} // namespace Engine::Ui
