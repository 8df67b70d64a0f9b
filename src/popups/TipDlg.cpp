/*
 * Shows one tip as a window cut to the outline of a balloon. SetBlock and SetContent store what to
 * show, and Relayout turns it into placed text, a shape and a window region, which painting and
 * the mouse handlers then use. The window is dragged by its client area, and a release over the
 * close mark notes the tip's id in the user's ini file and ends it.
 */
#include "TipDlg.h"

#include "DisplayScale.h"
#include "Globals.h"
#include "IniSection.h"
#include "drawing/BackBuffer.h"
#include "drawing/DrawKit.h"
#include "popups_ids.h"

namespace
{
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr int kCorner = 5;
constexpr int kCrossHalfSize = 8;
/// The host reads here which tips the user has closed.
constexpr char kClosedTipsSection[] = "QVN_TIP";

COLORREF ColourOf(char code)
{
    if (code == '1')
        return RGB(255, 0, 0);
    return code == '2' ? RGB(0, 255, 0) : RGB(0, 0, 0);
}
} // namespace

CTipDlg::CTipDlg() : m_font(CreateUiFont(kDesignDpi)) {}

const MessageMap& CTipDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::EraseBkgnd<&CTipDlg::OnEraseBkgnd>(),   on::Paint<&CTipDlg::OnPaint>(),
        on::LButtonDown<&CTipDlg::OnLButtonDown>(), on::MouseMove<&CTipDlg::OnMouseMove>(),
        on::LButtonUp<&CTipDlg::OnLButtonUp>(),     on::CaptureChanged<&CTipDlg::OnCaptureChanged>(),
        on::SetFocus<&CTipDlg::OnSetFocus>(),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

bool CTipDlg::Create()
{
    return CDialog::Create(IDD_TIP);
}

BOOL CTipDlg::OnInitDialog()
{
    CreateHoverTip(m_tip, *this);
    m_tip.SetTipFont(m_font);
    // The template's font grows with the system's scale, but the button's height does not.
    GetDlgItem(IDC_TIP_OPEN)->SetFont(m_font);
    // Content that was set before the window existed has only been stored, and is laid out here
    // for the first time.
    Relayout();
    return FALSE;
}

void CTipDlg::SetBlock(const TipBlock& block)
{
    m_id = block.id;
    m_side = block.side;
    m_pointerOffset = block.pointerOffset;
    SetContent({block.x, block.y}, block.hasButton != 0, CString::FromField(block.text));
}

void CTipDlg::SetContent(CPoint position, bool hasButton, const CString& markup)
{
    m_position = position;
    m_hasButton = hasButton;
    m_markup = markup;
    if (m_hWnd)
        Relayout();
}

void CTipDlg::Relayout()
{
    // The text is measured in the font that OnPaint draws with; with another one the pieces of a
    // line would overlap or drift apart.
    const CClientDC dc(nullptr);
    const ScopedSelect font(dc, m_font);
    m_text = LayOutTipText(ParseTipMarkup(m_markup), [&](const CString& text) { return dc.GetTextExtent(text).cx; });

    CWnd& button = *GetDlgItem(IDC_TIP_OPEN);
    const int buttonWidth = button.GetClientRect().Width();
    m_shape = TipShape::Around(m_text.size, m_hasButton ? buttonWidth : 0, m_side, m_pointerOffset);
    // The button is moved at its full width even while it is hidden, because the next Relayout
    // reads the width back from the control.
    button.MoveWindow(m_shape.ButtonRect(m_text.size, buttonWidth));
    button.ShowWindow(m_hasButton ? SW_SHOWNA : SW_HIDE);
    // For an unknown side the shape is empty. The window then keeps its place and size, but its
    // empty region lets nothing show.
    if (!m_shape.body.IsRectEmpty())
        SetWindowPos(nullptr, m_position.x, m_position.y, m_shape.window.cx, m_shape.window.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyRegion();
    Invalidate(false);
}

void CTipDlg::ApplyRegion()
{
    const CRect& body = m_shape.body;
    CRgn outline;
    CRgn pointer;
    outline.Attach(CreateRoundRectRgn(body.left, body.top, body.right, body.bottom, kCorner, kCorner));
    pointer.Attach(CreatePolygonRgn(m_shape.pointer.data(), static_cast<int>(m_shape.pointer.size()), WINDING));
    CombineRgn(outline, outline, pointer, RGN_OR);
    // After a success the system owns the region, so it is detached and not deleted here. After a
    // failure `outline` still owns and frees it.
    if (SetWindowRgn(m_hWnd, outline, TRUE))
        outline.Detach();
}

void CTipDlg::OnPaint()
{
    PaintBuffered(*this, {kBackground, m_font}, [this](CDC& dc) {
        for (const auto& [segment, offset] : m_text.pieces)
        {
            // All pieces share the right edge of the text area; only the left and top move by the
            // piece's offset.
            CRect area = m_shape.TextRect(m_text.size);
            area.DeflateRect(offset.x, offset.y, 0, 0);
            DrawKit::DrawTextInRect(dc, area, ColourOf(segment.code), DT_END_ELLIPSIS, segment.text);
        }
        const CPoint cross = m_shape.CloseBox().CenterPoint();
        DrawKit::DrawCross(dc, cross.x, cross.y, kCrossHalfSize);
    });
}

void CTipDlg::OnLButtonDown(UINT, CPoint point)
{
    SetCapture();
    m_drag.Start(point);
}

void CTipDlg::OnMouseMove(UINT, CPoint point)
{
    if (!m_drag && m_shape.TextRect(m_text.size).PtInRect(point))
        return m_tip.ShowText(m_markup, ClientToScreen(point));
    m_tip.Hide();
    m_drag.Follow(*this, point);
}

void CTipDlg::OnLButtonUp(UINT, CPoint point)
{
    // Ends the drag before the capture is released, which calls OnCaptureChanged; a second End
    // does nothing.
    m_drag.End();
    ReleaseCapture();
    // Only the place of the release counts. As the window follows the cursor, a press on the close
    // mark is also released on it, even after a drag.
    if (!m_shape.CloseBox().PtInRect(point))
        return;
    IniSection(UserToolIniPath(), kClosedTipsSection).SetInt(FormatText("%d", static_cast<int>(m_id)), 0);
    OnCancel();
}
