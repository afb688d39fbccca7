/*
 * Keeps a flattened picture of the active canvases and answers from it what a screen point hits
 * and what is drawn in which order. Notifications set dirty flags; the work waits for a frame hook
 * or a query. The stages run in a fixed order, structure, sorting, layout, geometry, because each
 * reads what the earlier ones wrote. A group stores its nodes depth first with parents before
 * children, so one forward pass can hand matrices, alpha and clips down. Drawing walks groups and
 * nodes forward, hit testing walks them backward.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// EarlyUpdate: after the devices (-1000) and the input actions; PostLateUpdate: before cameras.
constexpr int kPointerOrder = -800;
constexpr int kLayoutOrder = -100;

// Scaling the columns of the rotation makes scale act first, then rotation, then translation,
// without full matrix products.
Matrix4x4 LocalTRS(const Transform* t) {
    Matrix4x4 m = glm::mat4_cast(t->localRotation());
    const Vector3 s = t->localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t->localPosition(), 1.f);
    return m;
}

// A higher rank is drawn later and hit first. The return after the switch covers values outside
// the enum.
int ModeRank(RenderMode m) {
    switch (m) {
    case RenderMode::WorldSpace:
        return 0;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    }
    return 2;
}

// Screen-space bounds of a rectangle under `m`, shrunk by a padding (left, bottom, right, top).
Rect WorldBounds(const Matrix4x4& m, Rect r, Vector4 pad = {0, 0, 0, 0}) {
    // A padding of 10 on the left and 20 on the right turns x 0, width 100 into x 10, width 70.
    // Negative padding grows the rectangle.
    r.x += pad.x;
    r.y += pad.y;
    r.width -= pad.x + pad.z;
    r.height -= pad.y + pad.w;
    const Vector2 c[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    // Starts inside out, so the first corner sets all four limits. All corners are needed because
    // under a rotation any of them can be the outermost.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2& p : c) {
        const Vector4 w = m * Vector4(p.x, p.y, 0.f, 1.f);
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Rect::Contains leaves out the far edges; hits include them, as the exact test does.
bool OnEdge(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

// Rectangles that don't meet give a size of zero, not a negative one: 0 to 10 against 20 to 30
// gives x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Masks and groups between the object and the top of the hierarchy that cut a pointer off.
bool PassesFilters(GameObject* go, Vector2 screen) {
    if (!CanvasGroup::AllowsRaycasts(go)) return false;
    // Starts at the object itself, so a mask on it counts too, and goes on past canvases up to the
    // root.
    for (Transform* t = go->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* ui = dynamic_cast<UIBehaviour*>(c.get());
            if (!ui || !ui->isActiveAndEnabled()) continue;
            if (ui->uiKind() == UIKind::Mask) {
                if (!RectTransformUtility::RectangleContainsScreenPoint(ui->rectTransform(), screen))
                    return false;
            } else if (ui->uiKind() == UIKind::RectMask2D) {
                Vector2 local;
                auto* rt = ui->rectTransform();
                if (!rt ||
                    !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, nullptr, local))
                    return false;
                const Vector4 p = static_cast<RectMask2D*>(ui)->padding;
                const Rect r = rt->rect();
                // With a rectangle from 0 to 100, left padding 10 and right padding 20, local x
                // from 10 to 80 passes, both ends included.
                if (local.x < r.x + p.x || local.x > r.xMax() - p.z || local.y < r.y + p.y ||
                    local.y > r.yMax() - p.w)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

UISystem::UISystem(World& world) : world_(world) {
    // Both lambdas hold `this`, so the destructor has to remove the hooks before the object goes.
    earlyHook_ = world_.AddHook(FramePhase::EarlyUpdate, kPointerOrder, [this] { EarlyUpdate(); });
    lateHook_ = world_.AddHook(FramePhase::PostLateUpdate, kLayoutOrder, [this] { PostLateUpdate(); });
}

UISystem::~UISystem() {
    world_.RemoveHook(earlyHook_);
    world_.RemoveHook(lateHook_);
}

// Null when no world is current; the static notifiers then do nothing.
UISystem* UISystem::Find() {
    World* w = World::TryCurrent();
    return w ? w->Find<UISystem>() : nullptr;
}

void UISystem::NotifyHierarchyChanged() {
    // Setting flags lets many changes between two updates share one rebuild. Layout is marked as
    // well, because the rebuild refills the list of controllers that layout walks.
    if (UISystem* s = Find()) {
        s->structureDirty_ = true;
        s->layoutDirty_ = true;
    }
}

void UISystem::NotifyOrderChanged() {
    // A new sorting order moves whole groups but leaves their nodes as they are, so a re-sort is
    // enough.
    if (UISystem* s = Find()) s->orderDirty_ = true;
}

void UISystem::NotifyRectResized() {
    // Resizes made during a layout pass are that pass's own output and don't ask for another one.
    if (UISystem* s = Find(); s && !s->layoutRunning_) s->layoutDirty_ = true;
}

void UISystem::NotifyLayoutInputChanged() {
    NotifyRectResized();
}

void UISystem::UpdateLayoutIfDirty() {
    // A call from inside a layout pass returns at once instead of entering the pass again.
    if (UISystem* s = Find(); s && !s->layoutRunning_ && s->dirty()) s->UpdateLayout();
}

void UISystem::RegisterCanvas(Canvas* c) {
    // Registering twice keeps one entry, so the canvas is not walked twice.
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(c)) == canvases_.end())
        canvases_.push_back(c);
    structureDirty_ = layoutDirty_ = true;
}

void UISystem::UnregisterCanvas(Canvas* c) {
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
    structureDirty_ = layoutDirty_ = true;
}

void UISystem::RegisterEventSystem(EventSystem* es) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), Ref<EventSystem>(es)) == eventSystems_.end())
        eventSystems_.push_back(es);
}

void UISystem::UnregisterEventSystem(EventSystem* es) {
    std::erase_if(eventSystems_, [es](const Ref<EventSystem>& r) { return !r || r.get() == es; });
}

// When several are enabled, the one registered first wins.
EventSystem* UISystem::currentEventSystem() const {
    for (const auto& r : eventSystems_)
        if (EventSystem* es = r.get(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

// ---------------------------------------------------------------- frame

void UISystem::CheckScreen() {
    // Called from both hooks, so a resize in the middle of a frame is still seen before that
    // frame's layout. Root rectangles are driven again at once, because pointer handling follows
    // the early check.
    if (Screen::width() == screenW_ && Screen::height() == screenH_) return;
    screenW_ = Screen::width();
    screenH_ = Screen::height();
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) c->DriveRootRect();
    layoutDirty_ = true;
}

void UISystem::EarlyUpdate() {
    CheckScreen();
    if (EventSystem* es = currentEventSystem()) es->Process();
}

void UISystem::PostLateUpdate() {
    CheckScreen();
    if (dirty()) UpdateLayout();
}

void UISystem::UpdateLayout() {
    if (layoutRunning_) return;
    EnsureStructure();
    if (layoutDirty_) RunLayout();
}

void UISystem::EnsureStructure() {
    // This order matters: Rebuild raises orderDirty_, so the sort that new groups need follows in
    // the same call.
    if (structureDirty_) Rebuild();
    if (orderDirty_) SortGroups();
}

// ---------------------------------------------------------------- structure

void UISystem::Rebuild() {
    // Lowered before the walk, so a notification raised during it survives for the next update.
    // Geometry is invalidated by hand because the new nodes have no matrices yet, even if no
    // transform has moved.
    structureDirty_ = false;
    geometryValid_ = false;
    orderDirty_ = true;
    ++rebuilds_;
    groups_.clear();
    controllers_.clear();
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });

    // Root canvases in hierarchy order, so that one walk numbers every object in drawing order.
    struct Root {
        Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Root> roots;
    for (const auto& r : canvases_) {
        Canvas* c = r.get();
        // Nested canvases are reached by the walk from their root; starting from them as well
        // would list their objects twice.
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        Root root{c, {}};
        for (Transform* t = c->transform(); t; t = t->parent())
            root.path.insert(root.path.begin(), t->GetSiblingIndex());
        // The scene handle leads, followed by sibling indices from the top down, and paths compare
        // element by element. In scene 1, {1, 2, 0} comes after {1, 1, 5} and before {1, 2, 3}.
        root.path.insert(root.path.begin(), c->gameObject()->scene().handle());
        roots.push_back(std::move(root));
    }
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.path < b.path; });

    struct Visit {
        Transform* t;
        int group;
        int parent;
    };
    std::vector<Visit> stack;
    int visit = 0;
    for (const Root& root : roots) {
        // The value -1 means no group and no parent yet, which makes the first canvas met open a
        // group.
        stack.push_back({root.canvas->transform(), -1, -1});
        while (!stack.empty()) {
            Visit v = stack.back();
            stack.pop_back();
            GameObject* go = v.t->gameObject();
            // Skipping here drops the whole branch, since children are pushed only at the end of
            // the loop body.
            if (!go->activeInHierarchy() || go->IsDestroyRequested()) continue;

            Canvas* canvas = nullptr;
            Graphic* graphic = nullptr;
            CanvasGroup* cgroup = nullptr;
            UIBehaviour* mask = nullptr;
            GraphicRaycaster* raycaster = nullptr;
            ContentSizeFitter* fitter = nullptr;
            LayoutGroup* layout = nullptr;
            for (const auto& comp : go->components()) {
                auto* ui = dynamic_cast<UIBehaviour*>(comp.get());
                if (!ui || ui->IsDestroyRequested()) continue;
                switch (ui->uiKind()) {
                case UIKind::Canvas:
                    canvas = static_cast<Canvas*>(ui);
                    break;
                case UIKind::Graphic:
                    // The first enabled graphic wins, because a node has room for one.
                    if (!graphic && ui->enabled()) graphic = static_cast<Graphic*>(ui);
                    break;
                case UIKind::CanvasGroup:
                    if (ui->enabled()) cgroup = static_cast<CanvasGroup*>(ui);
                    break;
                case UIKind::Mask:
                case UIKind::RectMask2D:
                    if (ui->enabled()) mask = ui;
                    break;
                case UIKind::GraphicRaycaster:
                    // Recorded even when disabled; Hit asks for its state at query time, so the
                    // check sees the current value.
                    raycaster = static_cast<GraphicRaycaster*>(ui);
                    break;
                case UIKind::ContentSizeFitter:
                    if (ui->enabled()) fitter = static_cast<ContentSizeFitter*>(ui);
                    break;
                case UIKind::LayoutGroup:
                    if (ui->enabled()) layout = static_cast<LayoutGroup*>(ui);
                    break;
                default:
                    break;
                }
            }

            // The owner is an index into the group's canvases and names the nearest canvas above
            // or on the object. Hits are decided by that canvas and its raycaster. Zero is the
            // group's head.
            int group = v.group, parent = v.parent, owner = 0;
            if (canvas) {
                // A disabled canvas hides its whole branch, nested canvases included.
                if (!canvas->enabled()) continue;
                // A nested canvas gets a group of its own only when it overrides sorting.
                // Otherwise it joins the surrounding group and is drawn in its place in the
                // hierarchy.
                if (group < 0 || canvas->overrideSorting()) {
                    Group g;
                    g.head = canvas;
                    // The mode comes from the root canvas, whatever a nested canvas has set for
                    // itself.
                    g.mode = root.canvas->renderMode();
                    g.sortingOrder = canvas->sortingOrder();
                    // The number of nodes placed before this one, which SortGroups uses to break
                    // ties in hierarchy order.
                    g.visit = visit;
                    g.canvases.push_back({canvas, raycaster});
                    groups_.push_back(std::move(g));
                    group = static_cast<int>(groups_.size()) - 1;
                    // The head has no parent inside its group, so its matrix and inherited alpha
                    // are later read from the real hierarchy.
                    parent = -1;
                } else {
                    groups_[static_cast<std::size_t>(group)].canvases.push_back({canvas, raycaster});
                    owner = static_cast<int>(groups_[static_cast<std::size_t>(group)].canvases.size()) - 1;
                }
            } else if (parent >= 0) {
                owner =
                    groups_[static_cast<std::size_t>(group)].nodes[static_cast<std::size_t>(parent)].owner;
            }
            ++visit;

            // Taken only now, because the push above may have moved the groups in memory.
            Group& g = groups_[static_cast<std::size_t>(group)];
            Node n;
            n.transform = v.t;
            n.graphic = graphic;
            n.group = cgroup;
            n.mask = mask;
            n.parent = parent;
            n.owner = owner;
            g.nodes.push_back(std::move(n));
            const int index = static_cast<int>(g.nodes.size()) - 1;
            // The bounds stay empty until RefreshGeometry fills them in.
            if (graphic) g.boxes.push_back({{}, index});

            // The walk meets parents before children, so this list runs from the top down;
            // RunLayout reads it backward to start at the leaves.
            if (fitter || layout) controllers_.push_back({fitter, layout});

            const auto& kids = v.t->children();
            // Pushed in reverse because the stack pops the last one first: children A, B, C go in
            // as C, B, A, and A's whole branch is finished before B is visited.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back({*it, group, index});
        }
    }
}

void UISystem::SortGroups() {
    orderDirty_ = false;
    // The order is copied from the head, since it may have changed after the rebuild. A group
    // whose head is gone keeps its old value.
    for (Group& g : groups_)
        if (Canvas* c = g.head.get()) g.sortingOrder = c->sortingOrder();
    // Sorts from back to front by mode, then sorting order, then hierarchy. A world-space canvas
    // with order 50 therefore lies behind an overlay with order 0.
    std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
        if (ModeRank(a.mode) != ModeRank(b.mode)) return ModeRank(a.mode) < ModeRank(b.mode);
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.visit < b.visit;
    });
}

// ---------------------------------------------------------------- layout

void UISystem::RunLayout() {
    layoutRunning_ = true;
    // Root rectangles come first because the sizes below are worked out inside them.
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) c->DriveRootRect();
    // Sizes from the leaves up, then rectangles from the top down; widths first, since heights of wrapped
    // text depend on them.
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it)
        if (LayoutGroup* g = it->group.get()) g->CalculateLayoutInputHorizontal();
    // On an object with both, the fitter goes first, so that the group places its children in the
    // final width.
    for (const Controller& c : controllers_) {
        if (ContentSizeFitter* f = c.fitter.get()) f->SetLayoutHorizontal();
        if (LayoutGroup* g = c.group.get()) g->SetLayoutHorizontal();
    }
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it)
        if (LayoutGroup* g = it->group.get()) g->CalculateLayoutInputVertical();
    for (const Controller& c : controllers_) {
        if (ContentSizeFitter* f = c.fitter.get()) f->SetLayoutVertical();
        if (LayoutGroup* g = c.group.get()) {
            g->SetLayoutVertical();
            g->EndLayout();
        }
    }
    layoutRunning_ = false;
    layoutDirty_ = false;
    ++layoutPasses_;
}

// ---------------------------------------------------------------- geometry and hits

void UISystem::RefreshGeometry(Group& g) {
    for (Node& n : g.nodes) {
        Transform* t = n.transform.get();
        // A node with an unchanged stamp keeps its matrix. Since a child's matrix is built from
        // its parent's, this needs a moved parent to give its descendants new stamps too.
        if (!t || t->changeStamp() == n.stamp) continue;
        n.stamp = t->changeStamp();
        // The parent has a lower index, so its matrix is already up to date in this pass.
        if (n.parent >= 0)
            n.world = g.nodes[static_cast<std::size_t>(n.parent)].world * LocalTRS(t);
        else
            n.world = t->localToWorldMatrix();
        auto* rt = dynamic_cast<RectTransform*>(t);
        n.rect = rt ? rt->rect() : Rect{};
        // The part of the matrix that maps local x and y to world x and y, inverted below to go
        // from a screen point back to local units. At scale 2, a and d are 2, det is 4 and inv[0]
        // is 0.5, so 20 pixels from the origin become 10 units.
        const float a = n.world[0][0], b = n.world[1][0], c = n.world[0][1], d = n.world[1][1];
        const float det = a * d - b * c;
        // Scaled to nothing or seen edge-on: there is no inverse, and Hit passes over such a node
        // unless it has a camera.
        n.flat = std::abs(det) < 1e-12f;
        if (!n.flat) {
            n.inv[0] = d / det;
            n.inv[1] = -b / det;
            n.inv[2] = -c / det;
            n.inv[3] = a / det;
        }
        n.origin = {n.world[3][0], n.world[3][1]};
        n.moved = true;
    }
    for (HitBox& b : g.boxes) {
        Node& n = g.nodes[static_cast<std::size_t>(b.node)];
        if (!n.moved) continue;
        n.moved = false;
        b.bounds = WorldBounds(n.world, n.rect);
        // Padding may grow what a pointer hits beyond the rectangle: keep the box generous.
        if (const Graphic* gr = n.graphic.get()) {
            const Vector4 p = gr->raycastPadding;
            // The largest outward padding times the largest stretch of the matrix, added on every
            // side. A left padding of -10 at scale 2 grows the box by 20. The box is only a first
            // filter, so too large costs an extra exact test, while too small would lose hits.
            const float grow = std::max({0.f, -p.x, -p.y, -p.z, -p.w}) *
                               std::max(std::abs(n.world[0][0]) + std::abs(n.world[1][0]),
                                        std::abs(n.world[0][1]) + std::abs(n.world[1][1]));
            b.bounds = {b.bounds.x - grow, b.bounds.y - grow, b.bounds.width + 2 * grow,
                        b.bounds.height + 2 * grow};
        }
    }
}

void UISystem::RefreshAllGeometry() {
    // Nothing moved anywhere since the last refresh: every rectangle is still right.
    if (geometryValid_ && Transform::lastChangeStamp() == geometrySeen_) return;
    for (Group& g : groups_)
        RefreshGeometry(g);
    geometrySeen_ = Transform::lastChangeStamp();
    geometryValid_ = true;
}

// The tests go from cheap to costly: flags, rectangle, canvas state, facing, and last the filters
// that climb the hierarchy. `out` is written only when all of them pass.
bool UISystem::Hit(Group& g, int index, Vector2 screen, const Camera* camera, RaycastResult& out) {
    Node& n = g.nodes[static_cast<std::size_t>(index)];
    Graphic* gr = n.graphic.get();
    if (!gr || !gr->raycastTarget || (n.flat && !camera) || !gr->isActiveAndEnabled()) return false;
    Vector2 local;
    // With a camera, its ray is cut with the plane of the graphic. Without one, world x and y are
    // taken as screen pixels and the cached inverse is enough.
    if (camera) {
        if (!RectTransformUtility::RayToPlane(n.world, camera, screen, local)) return false;
    } else {
        const Vector2 w = screen - n.origin;
        local = {n.inv[0] * w.x + n.inv[1] * w.y, n.inv[2] * w.x + n.inv[3] * w.y};
    }
    const Vector4 pad = gr->raycastPadding;
    const Rect& r = n.rect;
    // Positive padding shrinks the target and negative padding extends it: with a left edge at 0
    // and padding -10, local x of -10 still hits.
    if (local.x < r.x + pad.x || local.x > r.xMax() - pad.z || local.y < r.y + pad.y ||
        local.y > r.yMax() - pad.w)
        return false;
    const OwnerCanvas& oc = g.canvases[static_cast<std::size_t>(n.owner)];
    GraphicRaycaster* ray = oc.raycaster.get();
    Canvas* canvas = oc.canvas.get();
    // The nearest canvas decides alone: a nested canvas without a raycaster takes no hits, even
    // when the canvas around it has one.
    if (!ray || !ray->isActiveAndEnabled() || !canvas || !canvas->isActiveAndEnabled()) return false;
    if (ray->ignoreReversedGraphics) {
        // Turned away: its front faces away from the screen (or from the camera looking at it).
        const Vector3 facing = gr->transform()->rotation() * Vec3::forward;
        const Vector3 view = camera ? camera->transform()->forward() : Vec3::forward;
        // Zero is edge-on and counts as turned away. Half a turn about the y axis gives -1 without
        // a camera.
        if (glm::dot(facing, view) <= 0) return false;
    }
    GameObject* go = gr->gameObject();
    if (!PassesFilters(go, screen)) return false;
    out.gameObject = go;
    out.graphic = gr;
    out.screenPosition = screen;
    out.worldPosition = Vector3(n.world * Vector4(local.x, local.y, 0.f, 1.f));
    out.sortingOrder = g.sortingOrder;
    // The node index grows in drawing order, so within a group a larger depth lies further in
    // front.
    out.depth = index;
    return true;
}

// Null has two meanings: a screen-space group needs no camera, while a world-space group has none
// to show it. Raycast tells them apart by the mode.
const Camera* UISystem::GroupCamera(const Group& g) const {
    if (g.mode != RenderMode::WorldSpace) return nullptr;
    const Canvas* head = g.head.get();
    if (head && head->worldCamera) return head->worldCamera.get();
    return Camera::main();
}

// The caller gives either `top`, which stops at the first hit, or `all`, which collects them from
// front to back. The return value counts only for `top`; collecting ends in false whatever was
// found.
bool UISystem::Raycast(Vector2 screen, RaycastResult* top, std::vector<RaycastResult>* all) {
    // Brought up to date here, so a query in the middle of a frame sees changes made just before
    // it.
    UpdateLayout();
    RefreshAllGeometry();
    RaycastResult r;
    // Groups and boxes are stored from back to front, so going backward meets the topmost graphic
    // first.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        Group& g = *it;
        Canvas* head = g.head.get();
        if (!head || !head->isActiveAndEnabled()) continue;
        const Camera* cam = GroupCamera(g);
        if (g.mode == RenderMode::WorldSpace && !cam) continue; // nothing shows it
        for (auto b = g.boxes.rbegin(); b != g.boxes.rend(); ++b) {
            // The quick box test works in pixels, so it is left out when a camera is involved and
            // the bounds are in world units.
            if ((!cam && !OnEdge(b->bounds, screen)) || !Hit(g, b->node, screen, cam, r)) continue;
            if (top) {
                *top = r;
                return true;
            }
            all->push_back(r);
        }
    }
    return false;
}

bool UISystem::RaycastTop(Vector2 screen, RaycastResult& out) {
    // A miss leaves an empty result, not the one from an earlier query.
    out.Clear();
    return Raycast(screen, &out, nullptr);
}

void UISystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    Raycast(screen, nullptr, &out);
}

void UISystem::CollectDrawList(std::vector<UIDrawItem>& out) {
    out.clear();
    UpdateLayout();
    // Walking forward puts the items in painting order, the backmost first.
    for (Group& g : groups_) {
        Canvas* head = g.head.get();
        if (!head || !head->isActiveAndEnabled()) continue;
        RefreshAllGeometry();
        for (Node& n : g.nodes) {
            // Canvas-group alpha and mask clipping flow down the branch.
            CanvasGroup* cg = n.group.get();
            if (n.parent >= 0) {
                const Node& p = g.nodes[static_cast<std::size_t>(n.parent)];
                // Under a parent at 0.5, a group of 0.5 ends at 0.25; if it ignores parent groups
                // it starts from 1 and ends at 0.5.
                n.alpha = (cg && cg->ignoreParentGroups()) ? 1.f : p.alpha;
                n.clipped = p.clipped;
                n.clip = p.clip;
                // The mask is looked up on the parent, so it clips what lies below its object and
                // not the object's own graphic.
                if (UIBehaviour* m = p.mask.get(); m && m->isActiveAndEnabled()) {
                    const Vector4 pad = m->uiKind() == UIKind::RectMask2D
                                            ? static_cast<RectMask2D*>(m)->padding
                                            : Vector4(0, 0, 0, 0);
                    const Rect mr = WorldBounds(p.world, p.rect, pad);
                    // Nested masks narrow each other, so a child shows only where all of them
                    // overlap.
                    n.clip = n.clipped ? Intersect(n.clip, mr) : mr;
                    n.clipped = true;
                }
            } else {
                Transform* t = n.transform.get();
                Transform* above = t ? t->parent() : nullptr;
                // Groups above the head belong to nodes outside this group, so their alpha is
                // asked from the hierarchy instead.
                n.alpha = (cg && cg->ignoreParentGroups()) || !above
                              ? 1.f
                              : CanvasGroup::EffectiveAlpha(above->gameObject());
                n.clipped = false;
            }
            if (cg && cg->isActiveAndEnabled()) n.alpha *= cg->alpha();

            const Graphic* gr = n.graphic.get();
            // Nodes without a visible graphic are skipped only here, after their alpha and clip
            // are set, because their children read both.
            if (!gr || !gr->isActiveAndEnabled()) continue;
            // A mask with its graphic hidden adds no item of its own but still clips its children.
            if (const auto* m = dynamic_cast<const Mask*>(n.mask.get()); m && !m->showMaskGraphic) continue;
            UIDrawItem item;
            item.graphic = gr;
            item.kind = dynamic_cast<const Image*>(gr)        ? UIDrawItem::Kind::Image
                        : dynamic_cast<const Text*>(gr)       ? UIDrawItem::Kind::Text
                        : dynamic_cast<const UIParticle*>(gr) ? UIDrawItem::Kind::Particle
                                                              : UIDrawItem::Kind::Other;
            item.canvas = head;
            item.renderMode = g.mode;
            item.sortingOrder = g.sortingOrder;
            item.world = n.world;
            item.rect = n.rect;
            const Rect& r = n.rect;
            // The corners go round from the lower left: upper left, upper right, lower right.
            const Vector2 c[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            for (int k = 0; k < 4; ++k)
                item.corners[k] = Vector3(n.world * Vector4(c[k].x, c[k].y, 0.f, 1.f));
            Color col = gr->drawColor();
            // Changes a copy, so the graphic keeps its own colour and the alpha isn't multiplied
            // again next time.
            col.a *= n.alpha;
            item.color = col;
            item.clipped = n.clipped;
            item.clip = n.clip;
            out.push_back(item);
        }
    }
}

} // namespace engine
