/*
 * Supplies the two colour sets and paints the popup from its finished layout. Rows beyond the
 * screen are first taken out of the update region; the frame, the icons and the entries that meet
 * the remaining clip box are then drawn through a back buffer. A blank popup has no entries and so
 * shows just its frame, and its icons while the mouse is over it.
 */
#include "INFDlg.h"

#include "drawing/BackBuffer.h"

namespace
{
constexpr InfColors kDarkColors{
    .background = RGB(0, 0, 0),
    .value = RGB(255, 192, 0),
    .label = RGB(192, 192, 192),
    .accents = {RGB(230, 30, 30), RGB(30, 160, 30), RGB(182, 32, 182), RGB(57, 139, 254)},
    .frame = RGB(51, 51, 51),
};
constexpr InfColors kLightColors{
    .background = RGB(255, 255, 255),
    .value = RGB(5, 99, 107),
    .label = RGB(0, 0, 0),
    .accents = {RGB(240, 20, 20), RGB(20, 160, 20), RGB(182, 32, 182), RGB(57, 139, 254)},
    .frame = RGB(35, 169, 207),
};

constexpr int kFrameWidth = 2;
constexpr int kIconSize = 14;
constexpr int kIconInset = 2;
constexpr int kSettingsIconTop = 4;
constexpr UINT kWrappedValue = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;
constexpr UINT kRightAlignedValue = DT_RIGHT | DT_END_ELLIPSIS;

/// A layered window is asked to paint all of itself, however far it reaches above and below the screen.
void SkipRowsOffScreen(const CWnd& window)
{
    const CRect client = window.GetClientRect();
    // The virtual screen spans all monitors, and its top can be negative. For a window whose top
    // lies 300 pixels above it, this gives 300, so client rows 0 to 299 are skipped.
    const int screenTop = window.ScreenToClient(CPoint(0, GetSystemMetrics(SM_YVIRTUALSCREEN))).y;
    const int screenBottom = screenTop + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    for (const CRect& unseen :
         {CRect(0, 0, client.right, screenTop), CRect(0, screenBottom, client.right, client.bottom)})
    {
        // On a side where the window does not reach past the screen the rectangle is empty or
        // inverted, and nothing is validated.
        if (!unseen.IsRectEmpty())
            ValidateRect(window, &unseen);
    }
}
} // namespace

const InfColors& InfColors::OfTheme(int theme)
{
    return theme == 0 ? kDarkColors : kLightColors;
}

COLORREF InfColors::OfClass(char colourClass) const
{
    // Class '4' gives `accents[2]`; a character outside '2' to '5' falls back to the value colour
    // and never indexes the array.
    return colourClass >= '2' && colourClass <= '5' ? accents[colourClass - '2'] : value;
}

void CINFDlg::OnPaint()
{
    // Has to run before painting begins, while the update region can still be reduced.
    SkipRowsOffScreen(*this);
    PaintBuffered(*this, {m_colors.background, m_font}, [this](CDC& dc) {
        DrawKit::DrawFrame(dc, GetClientRect(), m_colors.frame, PS_SOLID, kFrameWidth);
        if (!m_mouseOutside)
            DrawIcons(dc);
        const CRect visible = dc.GetClipBox();
        for (const InfoEntry& entry : m_layout.entries)
        {
            // Relies on entries running from top to bottom: once one starts below the clip box, so
            // do those after it.
            if (entry.rcValue.top >= visible.bottom)
                break;
            if (entry.rcValue.bottom > visible.top)
                DrawEntry(dc, entry);
        }
    });
}

void CINFDlg::DrawIcons(CDC& dc) const
{
    const auto draw = [&](Icon icon, IconNumber image, int top) {
        // The same box that `IconAt` tests, so picture and click area stay together at any scale.
        const CRect box = m_metrics.IconBox(icon);
        const int size = m_metrics.Scale(kIconSize);
        m_kit.DrawImage(dc, box.left + m_metrics.Scale(kIconInset), box.top + m_metrics.Scale(top), size, size, image);
    };
    draw(kCloseIcon, kIconClose, kIconInset);
    // The picture shows the present state, while the tip names what a click will do.
    draw(kLockIcon, m_locked ? kIconLocked : kIconUnlocked, kIconInset);
    draw(kSettingsIcon, kIconEye, kSettingsIconTop);
}

void CINFDlg::DrawEntry(CDC& dc, const InfoEntry& entry) const
{
    // An empty rectangle marks a part that the entry does not have.
    if (!entry.rcLabel.IsRectEmpty())
        DrawKit::DrawTextInRect(dc, entry.rcLabel, m_colors.label, DT_END_ELLIPSIS, entry.ShownLabel());
    if (!entry.rcValue.IsRectEmpty())
        DrawKit::DrawTextInRect(dc, entry.rcValue, m_colors.OfClass(entry.row.colourClass),
                                entry.row.type == InfoRowType::RightValue ? kRightAlignedValue : kWrappedValue,
                                entry.ShownValue());
}
