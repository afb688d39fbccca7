/*
 * Lays children out in equal cells. The horizontal input step collects the children and reports
 * widths, the vertical one derives the row count and reports heights, and both layout steps reuse
 * that same child list, so the horizontal input step must come first. Sizes are written in the
 * horizontal layout step and positions in the vertical one.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner c) {
    corner_ = c;
    Changed();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    axis_ = a;
    Changed();
}
void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    Changed();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    Changed();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    Changed();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // At least 1, because the count is used as a divisor and as the number of cells per line.
    constraintCount_ = std::max(1, n);
    Changed();
}

namespace {
// Division rounded up: 7 children in rows of 3 give 2 + 1 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0);
}

// How many cells of `cell + spacing` fit in `space`; at least 1, and no limit for empty cells.
int Fit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the space: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding errors from losing a
    // cell that just fits.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren(false);
    const int n = static_cast<int>(children_.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // The last column has no gap after it, hence the subtraction: padding 20 and 3 columns of 100
    // with spacing 10 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(children_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the group's current width, so that must be settled before this step.
        const float width = ownSize().x - static_cast<float>(padding().horizontal());
        minRows = CeilDiv(n, std::min(Fit(width, cellSize_.x, spacing_.x), std::max(n, 1)));
    }
    const float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(children_.size());
    // Positions depend on the group's width and height, so they wait for the vertical step.
    if (axis == 0) {
        // Sizes first (both axes), positions with the second axis.
        for (const Child& c : children_) {
            Vector2 sd = cellSize_;
            c.rect->SetLayout({0, 1}, {0, 1}, c.rect->pivot(), c.rect->anchoredPosition(), sd);
        }
        return;
    }
    // Also protects the clamps below, whose upper bound n must not be under 1.
    if (n == 0) return;
    const Vector2 size = ownSize();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = Fit(size.x - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        cellsY = Fit(size.y - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Relies on the order of Corner: the low bit means right, the high bit lower. LowerRight is 3,
    // giving 1 and 1.
    const int cornerX = static_cast<int>(corner_) % 2, cornerY = static_cast<int>(corner_) / 2;
    int perMainAxis, actualX, actualY;
    if (axis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really occupied, so alignment moves the filled block: 4 children with
        // room for 6 columns use 4 columns and 1 row.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (axis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the occupied columns: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* rt = children_[static_cast<std::size_t>(i)].rect;
        const Vector2 pivot = rt->pivot();
        const float px = start.x + (cellSize_.x + spacing_.x) * x;
        const float py = start.y + (cellSize_.y + spacing_.y) * y;
        // y counts downwards in the grid but upwards in the rectangle, hence the signs. With py
        // 110, height 100 and pivot 0.5, the pivot lands at -110 - 50 = -160.
        rt->SetLayout({0, 1}, {0, 1}, pivot, {px + cellSize_.x * pivot.x, -py - cellSize_.y * (1 - pivot.y)},
                      cellSize_);
    }
}

} // namespace engine
