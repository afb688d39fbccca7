#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with `spacing` between them. With control on an axis the group sets the
// children's sizes from their layout sizes (sharing spare room by flexibility; force-expand makes every
// child at least flexible 1); without it the children keep their sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return flags_[0]; }
    void SetChildForceExpandWidth(bool on) { SetFlag(0, on); }
    bool childForceExpandHeight() const { return flags_[1]; }
    void SetChildForceExpandHeight(bool on) { SetFlag(1, on); }
    bool childControlWidth() const { return flags_[2]; }
    void SetChildControlWidth(bool on) { SetFlag(2, on); }
    bool childControlHeight() const { return flags_[3]; }
    void SetChildControlHeight(bool on) { SetFlag(3, on); }
    bool childScaleWidth() const { return flags_[4]; }
    void SetChildScaleWidth(bool on) { SetFlag(4, on); }
    bool childScaleHeight() const { return flags_[5]; }
    void SetChildScaleHeight(bool on) { SetFlag(5, on); }
    bool reverseArrangement() const { return flags_[6]; }
    void SetReverseArrangement(bool on) { SetFlag(6, on); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void SetFlag(int i, bool on);
    void ChildSizes(const Child& c, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;
    float ChildScale(const Child& c, int axis) const;
    bool vertical_;
    float spacing_ = 0;
    bool flags_[7] = {true, true, true, true, false, false, false};
};

} // namespace engine
