/*
 * Empties a camera's draw lists for reuse and divides its shared index array into runs of equal
 * draw state.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>

namespace engine {

void CameraView::Reset() {
    opaque.clear();
    blendedItems.clear();
    outlines.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
    blended.clear();
}

DynamicBatch& CameraView::Batch(const DynamicBatch& state) {
    const auto first = static_cast<std::uint32_t>(indices.size());
    if (!batches.empty()) {
        DynamicBatch& last = batches.back();
        // A merge also needs the last batch to end exactly where the indices end, since a batch is
        // one unbroken range. The joined batch keeps the larger distance.
        if (last.texture == state.texture && last.mode == state.mode && last.blend == state.blend &&
            last.depthTest == state.depthTest && last.queue == state.queue &&
            last.sortingOrder == state.sortingOrder && last.firstIndex + last.indexCount == first) {
            last.distance = std::max(last.distance, state.distance);
            return last;
        }
    }
    DynamicBatch& b = batches.emplace_back(state);
    b.firstIndex = first;
    b.indexCount = 0;
    return b;
}

} // namespace engine
