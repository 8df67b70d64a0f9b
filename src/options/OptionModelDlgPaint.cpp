/*
 * Colours, places and paints the dialog. A scheme becomes one set of colours, which is stored in
 * m_colors and then pushed to the labels, the selectors and the surface view; a black background
 * first restores the default set. Each resize places the view anew and asks for a repaint.
 * Painting uses that stored placement both to leave the view's area alone and to find where the
 * separator runs.
 */
#include "OptionModelDlg.h"

#include "drawing/DrawKit.h"
#include "drawing/MemDC.h"

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightSelectionLabel = RGB(192, 192, 192);
constexpr COLORREF kButtonFace = RGB(254, 144, 17);
constexpr COLORREF kButtonHotFace = RGB(238, 129, 3);
constexpr COLORREF kSelectorBorder = RGB(68, 68, 68);
constexpr COLORREF kSelectorHotRow = RGB(128, 128, 128);
constexpr int kSelectorRowHeight = 18;
constexpr int kControlsMargin = 6;

LOGFONTA DescribeFont(const SchemeFont& font)
{
    // The cast keeps a signed 16-bit height: 65524 would become -12. GDI takes a negative height
    // as the character height and a positive one as the cell height.
    LOGFONTA description{.lfHeight = static_cast<std::int16_t>(font.size),
                         .lfCharSet = DEFAULT_CHARSET,
                         .lfQuality = ANTIALIASED_QUALITY};
    CString(font.face).CopyToField(description.lfFaceName);
    return description;
}
} // namespace

void CTE_3DShareModeDlg::ApplyScheme(const CMyEnv* scheme)
{
    m_font.CreateFontIndirect(DescribeFont(scheme->ChartFont()));
    // This must precede the copy below, because it resets m_colors. After a white scheme it brings
    // back the white text and the yellow labels; a background that is neither black nor white
    // keeps the label and text colours held so far.
    if (scheme->Background() == kBlack)
        ApplyDarkSet();

    Colors colors = m_colors;
    colors.background = scheme->Background();
    colors.separator = scheme->Color(kSchemeLines);
    if (colors.background == kWhite)
    {
        colors.selectionLabel = kLightSelectionLabel;
        colors.foreground = kBlack;
    }
    SetColors(colors);
}

void CTE_3DShareModeDlg::ApplyDarkSet()
{
    m_colors = {};
    for (Axis* const axis : {&m_x, &m_y})
    {
        // SetColors leaves the shape, these text colours and the button faces alone, so they stay
        // in force under later schemes.
        axis->panel.m_nShape = CClrStatic::Shape::Rounded;
        axis->captionLabel.SetTextColor(kBlack);
        axis->toLabel.SetTextColor(kBlack);
    }
    for (CFlatButton* const button : {&m_x.defaultButton, &m_y.defaultButton, &m_rebuildButton, &m_restoreButton})
    {
        button->SetFaceColor(kButtonFace);
        button->SetHotFaceColor(kButtonHotFace);
        button->SetTextColor(kBlack);
    }
}

void CTE_3DShareModeDlg::SetColors(const Colors& colors)
{
    // Stored before the loops, since StyleSelector reads m_colors and not the argument.
    m_colors = colors;
    for (Axis* const axis : {&m_x, &m_y})
    {
        axis->panel.SetColor(colors.panel);
        axis->captionLabel.SetBkColor(colors.panel);
        axis->toLabel.SetBkColor(colors.panel);
    }
    for (CLabel* const label : {&m_outputLabel, &m_x.label, &m_y.label, &m_helpLabel})
        label->SetBkColor(colors.background).SetTextColor(colors.selectionLabel);
    for (MyComboBox* const selector : {m_outputSelector.get(), m_x.selector.get(), m_y.selector.get()})
    {
        // A selector is null while there is no host to ask.
        if (selector)
            StyleSelector(*selector);
    }
    m_view.SetColors(SurfaceColors::On(colors.background, colors.foreground));
    Invalidate();
}

void CTE_3DShareModeDlg::StyleSelector(MyComboBox& selector)
{
    const Colors& colors = m_colors;
    selector.SetFont(&m_font);
    selector.SetColors(kSelectorBorder, colors.background, colors.foreground, colors.foreground, colors.separator);
    selector.SetListColors(kSelectorBorder, colors.background, colors.foreground, kSelectorHotRow, kSelectorRowHeight);
    selector.SetDisabledColors(colors.separator, kSelectorBorder);
}

/// The template grows with the system's fonts; the view then gives way rather than cover the controls.
CSize CTE_3DShareModeDlg::ControlsSize() const
{
    // The help label stands for the right edge of the controls and the X panel for their bottom. A
    // help label that ends at 700 asks for a width of 706, unless kControlsSize is wider still.
    return {std::max<int>(kControlsSize.cx, m_helpLabel.GetRectInParent().right + kControlsMargin),
            std::max<int>(kControlsSize.cy, m_x.panel.GetRectInParent().bottom + kControlsMargin)};
}

void CTE_3DShareModeDlg::Layout()
{
    m_placement = PlaceView(GetClientRect(), ControlsSize());
    m_view.MoveWindow(m_placement.view);
}

void CTE_3DShareModeDlg::OnSize(UINT, int, int)
{
    Default();
    Layout();
    // The separator moves with the view and the background is not erased, so the whole client area
    // is painted again.
    Invalidate();
}

void CTE_3DShareModeDlg::OnPaint()
{
    if (IsIconic())
    {
        Default();
        return;
    }
    CPaintDC window(this);
    const CRect& view = m_placement.view;
    // The view draws itself; without this clip the background fill would wipe its picture.
    if (!view.IsRectEmpty())
        ExcludeClipRect(window, view.left, view.top, view.right, view.bottom);

    CMemDC dc(window);
    dc.FillSolidRect(GetClientRect(), m_colors.background);
    // The line runs one pixel outside the view, as pixels inside it are clipped away: a view that
    // starts at x = 300 has its line at 299.
    if (m_placement.besideControls)
        DrawKit::DrawLine(dc, view.left - 1, view.top, view.left - 1, view.bottom, m_colors.separator);
    else
        DrawKit::DrawLine(dc, view.left, view.top - 1, view.right, view.top - 1, m_colors.separator);
}
