/*
 * Works out every rectangle of the unit once, from the client size and the DPI. The title and
 * icons hang from the top, a panel of fixed height stands at the bottom with two text rows and the
 * compass, and the plot takes what is left between them. PlaceCompass computes the right half of
 * the ring and mirrors it for the left.
 */
#include "counter_clockwise/PucuLayout.h"

#include "DisplayScale.h"

#include <algorithm>

namespace
{
constexpr CSize kLeastSize(236, 550);
constexpr int kTitleHeight = 30;
constexpr int kIconGap = 5;
constexpr int kIconReach = 19;
constexpr int kPanelHeight = 275;
constexpr int kRowHeight = 18;

constexpr int kArrowLength = 40;
constexpr int kArrowBreadth = 30;
/// A diagonal arrow with the gaps on both its sides.
constexpr int kDiagonalRoom = 50;
constexpr double kDiagonalShare = 0.8;
constexpr int kLabelSize = 20;
constexpr int kStraightLabelInset = 10;
constexpr int kDiagonalLabelInset = 5;

// In pixels, at any DPI.
constexpr int kPlotInset = 40;
constexpr int kTitleIndent = 2;
constexpr int kRowIndent = 5;
constexpr int kLabelPull = 10;
constexpr int kCentreLabelReach = 10;
} // namespace

PucuLayout::PucuLayout(CSize client, int dpi) : m_dpi(dpi)
{
    // Below the least size the layout stops shrinking. At the design DPI that size still leaves a
    // plot of 156 by 165 pixels after its insets.
    const int width = std::max<int>(client.cx, Scale(kLeastSize.cx));
    const int height = std::max<int>(client.cy, Scale(kLeastSize.cy));

    helpIcon = {width - Scale(kIconReach), Scale(kIconGap), width - Scale(kIconGap), Scale(kIconReach)};
    settingsIcon = {helpIcon.left - Scale(kIconReach), helpIcon.top, helpIcon.left - Scale(kIconGap), helpIcon.bottom};
    title = {kTitleIndent, 0, settingsIcon.left, Scale(kTitleHeight)};

    // At the design DPI the two rows take 36 and the compass 230 of the panel's 275, so a larger
    // arrow, gap or label needs a higher panel.
    const int panelTop = height - Scale(kPanelHeight);
    plot = {0, title.bottom, width, panelTop};
    plot.DeflateRect(kPlotInset, kPlotInset);
    dateRow = {kRowIndent, panelTop, width + kRowIndent, panelTop + Scale(kRowHeight)};
    averagesRow = dateRow;
    averagesRow.OffsetRect(0, Scale(kRowHeight));

    PlaceCompass({(width - Scale(kArrowLength)) / 2, averagesRow.bottom});
}

void PucuLayout::PlaceCompass(CPoint origin)
{
    const int length = Scale(kArrowLength);
    const int breadth = Scale(kArrowBreadth);
    const int diagonal = static_cast<int>(length * kDiagonalShare);
    // Half of what the diagonal leaves of its room: at the design DPI (50 - 32) / 2 = 9 on each
    // side.
    const int gap = (Scale(kDiagonalRoom) - diagonal) / 2;
    const int label = Scale(kLabelSize);
    const int inset = Scale(kStraightLabelInset);

    // Down the right half of the ring.
    const CRect top(origin + CSize(0, label), CSize(length, breadth));
    const CRect upper(top.BottomRight() + CSize(gap, gap), CSize(diagonal, diagonal));
    const CRect side(upper.BottomRight() + CSize(gap, gap), CSize(breadth, length));
    const CRect lower(CPoint(upper.left, side.bottom + gap), upper.Size());
    const CRect bottom(CPoint(top.left, lower.bottom + gap), top.Size());

    // Puts a label at the right of a box, moved back into it by `pull`. The side arrow runs down
    // the middle of its box, 15 from the edge, so a pull of 10 leaves 5 between them at the design
    // DPI.
    const auto beside = [label](const CRect& box, int shortenedBy, int pull) {
        return CRect(box.right - pull, box.top + shortenedBy, box.right - pull + label, box.bottom - shortenedBy);
    };
    // Reflects x to axis - x. The old right edge becomes the new left one, which keeps left below
    // right.
    const auto mirrored = [axis = top.left + top.right](const CRect& rect) {
        return CRect(axis - rect.right, rect.top, axis - rect.left, rect.bottom);
    };
    const CSize endLabel(length - 2 * inset, label);
    const CRect topLabel(CPoint(top.left + inset, top.top - label + kLabelPull), endLabel);
    const CRect upperLabel = beside(upper, Scale(kDiagonalLabelInset), 0);
    const CRect sideLabel = beside(side, inset, kLabelPull);
    const CRect lowerLabel = beside(lower, Scale(kDiagonalLabelInset), 0);
    const CRect bottomLabel(CPoint(top.left + inset, bottom.bottom - kLabelPull), endLabel);
    CRect centreLabel(CPoint(top.CenterPoint().x, (topLabel.bottom + bottomLabel.top) / 2), CSize());
    centreLabel.InflateRect(kCentreLabelReach, kCentreLabelReach);

    // In the order of PucuState, counter-clockwise from the bottom, since drawing looks both
    // arrays up by state.
    arrows = {bottom, lower, side, upper, top, mirrored(upper), mirrored(side), mirrored(lower)};
    labels = {bottomLabel,         lowerLabel,           sideLabel,  upperLabel, topLabel, mirrored(upperLabel),
              mirrored(sideLabel), mirrored(lowerLabel), centreLabel};
}

int PucuLayout::Scale(int value) const
{
    return ScaleByDpi(kDesignDpi, m_dpi, value);
}
