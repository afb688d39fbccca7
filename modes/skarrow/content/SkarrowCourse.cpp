/*
 * Turns the section table into world positions by moving a cursor, z along the path and top for
 * height. Walks and pads become pieces; gaps and kills only advance the cursor, and the break they
 * leave makes the next piece add a link.
 */
#include "modes/skarrow/content/SkarrowCourse.h"

#include <algorithm>

namespace skarrow::layout {
namespace {

CoursePlan Plan() {
    CoursePlan plan;
    // Half a pad back, so the first pad spans 58 to 62 around kStart.z = 60.
    float z = kStart.z - kPadSize.z / 2;
    float top = kStart.y;
    plan.lowest = plan.highest = top;
    // A walkable piece; where it does not touch the last one, a link joins them.
    auto walk = [&](float length, bool checkpoint) {
        if (!plan.pieces.empty()) {
            const Piece& last = plan.pieces.back();
            // In section 1 a walk ends at 77 and the next starts at 79, so the link runs from 76.5
            // to 79.5.
            if (last.z1 < z - 0.001f)
                plan.links.push_back(
                    {{kStart.x, last.top, last.z1 - kLinkInset}, {kStart.x, top, z + kLinkInset}});
        }
        plan.pieces.push_back({z, z + length, top, checkpoint});
        plan.lowest = std::min(plan.lowest, top);
        plan.highest = std::max(plan.highest, top);
        z += length;
        return static_cast<int>(plan.pieces.size()) - 1;
    };
    plan.padPiece.push_back(walk(kPadSize.z, true));
    for (const std::vector<Step>& section : Sections()) {
        std::vector<int> walks;
        for (const Step& s : section) {
            switch (s.kind) {
            case StepKind::Walk: {
                const int i = walk(s.length, false);
                walks.push_back(i);
                // z is already past the walk: one from 92 to 95 puts its door at 93.5.
                if (s.door)
                    plan.doors.push_back({kStart.x + kDoorX, top + kDoorSize.y / 2, z - s.length / 2});
                break;
            }
            case StepKind::Gap:
                z += s.length;
                top += s.rise;
                break;
            case StepKind::Kill:
                plan.kills.push_back({z, z + s.length, top});
                z += s.length;
                break;
            }
        }
        plan.sectionWalks.push_back(std::move(walks));
        plan.padPiece.push_back(walk(kPadSize.z, true));
    }
    walk(kPadSize.z, false);
    plan.finish = {z, z + kFinishLength, top, false};
    return plan;
}

} // namespace

const CoursePlan& Course() {
    // Built on the first call, then shared.
    static const CoursePlan plan = Plan();
    return plan;
}

engine::Vector3 TopCentre(const Piece& p) {
    return {kStart.x, p.top, (p.z0 + p.z1) / 2};
}

} // namespace skarrow::layout
