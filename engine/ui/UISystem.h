#pragma once
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class LayoutGroup;
class UIBehaviour;

// One graphic as the window draws it, bottom first. Pointers are valid until the scene next changes.
// Images: the sprite's texture over DrawRect() (FillPolygon() for what a fill leaves visible); texts: the
// runs in the rectangle by alignment; particles: each of particles() at its world position, `size` canvas
// units across, with the sprite. Screen-space camera canvases are drawn at their plane distance.
struct UIDrawItem {
    enum class Kind { Image, Text, Particle, Other };
    Kind kind = Kind::Other;
    const Graphic* graphic = nullptr; // cast to the kind's class to read its sprite, fill, runs...
    const Canvas* canvas = nullptr;   // the canvas that sorts it
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Matrix4x4 world{1.f}; // local to world: screen pixels for screen-space canvases
    Rect rect;            // the graphic's local rectangle
    Vector3 corners[4];   // world corners: bottom-left, top-left, top-right, bottom-right
    Color color;          // drawColor() with the canvas groups' alpha
    bool clipped = false; // masks above it: draw only inside `clip` (world x/y, axis-aligned)
    Rect clip;
};

// The canvases of the running world: which graphics each draws in what order, layout when something
// changed (in the PostLateUpdate phase, or on demand), and hit tests for pointers.
//
// Cost: a frame in which nothing changed costs two flag checks. Structure (which objects, in what order) is
// rebuilt after an object with UI components is added, removed, switched on or off, or moved in the
// hierarchy; layout runs after a size, text, sprite or layout setting changed. World rectangles are
// refreshed lazily, only for transforms that moved, when a hit test or the draw list needs them.
class UISystem : public WorldSystem {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    static UISystem& Get() { return World::Current().Get<UISystem>(); }
    static UISystem* Find();

    static void NotifyHierarchyChanged();
    static void NotifyOrderChanged();
    static void NotifyRectResized();
    static void NotifyLayoutInputChanged();
    static void UpdateLayoutIfDirty();

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    void RegisterEventSystem(EventSystem* es);
    void UnregisterEventSystem(EventSystem* es);
    EventSystem* currentEventSystem() const;

    // Structure and layout brought up to date now.
    void UpdateLayout();
    // The topmost graphic under the point that takes pointers: its canvas has an enabled raycaster, it is a
    // raycast target, no canvas group above lets pointers through, and no mask above cuts it off.
    bool RaycastTop(Vector2 screen, RaycastResult& out);
    // Every such graphic, topmost first.
    void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out);
    void CollectDrawList(std::vector<UIDrawItem>& out);

    bool dirty() const { return structureDirty_ || orderDirty_ || layoutDirty_; }
    int layoutPasses() const { return layoutPasses_; }
    int structureRebuilds() const { return rebuilds_; }

private:
    struct Node {
        Ref<Transform> transform;
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<UIBehaviour> mask; // a Mask or a RectMask2D
        int parent = -1;
        int owner = 0; // index into the group's canvases
        std::uint64_t stamp = ~0ull;
        Matrix4x4 world{1.f};
        Rect rect;
        float inv[4] = {1, 0, 0, 1}; // world x/y to local x/y, around `origin`
        Vector2 origin{0, 0};
        bool flat = false;  // edge-on to the screen: nothing to hit
        bool moved = false; // refreshed: its hit box follows
        float alpha = 1;    // draw-list scratch
        bool clipped = false;
        Rect clip;
    };
    struct OwnerCanvas {
        Ref<Canvas> canvas;
        Ref<GraphicRaycaster> raycaster;
    };
    // Screen bounds of a node with a graphic, kept apart from the nodes so that a hit test scans a small,
    // dense array.
    struct HitBox {
        Rect bounds;
        int node;
    };
    struct Group {
        Ref<Canvas> head;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        int sortingOrder = 0;
        int visit = 0;
        std::vector<Node> nodes;
        std::vector<HitBox> boxes; // nodes with a graphic, in drawing order
        std::vector<OwnerCanvas> canvases;
    };
    struct Controller {
        Ref<ContentSizeFitter> fitter;
        Ref<LayoutGroup> group;
    };

    void EarlyUpdate();
    void PostLateUpdate();
    void CheckScreen();
    void EnsureStructure();
    void Rebuild();
    void SortGroups();
    void RunLayout();
    void RefreshGeometry(Group& g);
    void RefreshAllGeometry();
    bool Hit(Group& g, int index, Vector2 screen, const Camera* camera, RaycastResult& out);
    const Camera* GroupCamera(const Group& g) const;
    // The topmost hit into `top`, or every hit into `all`.
    bool Raycast(Vector2 screen, RaycastResult* top, std::vector<RaycastResult>* all);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Group> groups_;           // bottom to top
    std::vector<Controller> controllers_; // hierarchy order
    bool structureDirty_ = true, orderDirty_ = true, layoutDirty_ = true;
    bool layoutRunning_ = false;
    int layoutPasses_ = 0, rebuilds_ = 0;
    int screenW_ = 0, screenH_ = 0;
    std::uint64_t geometrySeen_ = 0; // newest transform stamp when the world rectangles were last refreshed
    bool geometryValid_ = false;
    int earlyHook_ = 0, lateHook_ = 0;
};

} // namespace engine
