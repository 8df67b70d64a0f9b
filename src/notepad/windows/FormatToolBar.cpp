#include "windows/FormatToolBar.h"

#include "DisplayScale.h"
#include "notepad_ids.h"

namespace
{
constexpr CSize kImageSize{22, 15};
constexpr int kButtonPadding = 7;

struct Button
{
    int command; ///< 0 for a separator
    const char* tip;
};

/// In the order of the images.
constexpr Button kButtons[] = {
    {ID_NOTE_TEXT_COLOR, "文字颜色"},
    {ID_NOTE_BOLD, "加粗"},
    {ID_NOTE_ITALIC, "倾斜"},
    {ID_NOTE_UNDERLINE, "下划线"},
    {},
    {ID_NOTE_ALIGN_LEFT, "左对齐"},
    {ID_NOTE_ALIGN_CENTER, "居中"},
    {ID_NOTE_ALIGN_RIGHT, "右对齐"},
    {},
    {ID_NOTE_INSERT_LINK, "插入链接"},
};

/// Each image is stretched by itself, so that none bleeds into its neighbour. Null when that fails.
CBitmap Stretch(const CBitmap& strip, CSize size)
{
    const int count = strip.GetSize().cx / kImageSize.cx;
    const CClientDC screen(nullptr);
    CBitmap stretched;
    CDC from;
    CDC to;
    if (!from.CreateCompatibleDC(screen) || !to.CreateCompatibleDC(screen) ||
        !stretched.CreateCompatibleBitmap(screen, count * size.cx, size.cy))
        return {};

    const ScopedSelect source(from, strip);
    const ScopedSelect target(to, stretched);
    SetStretchBltMode(to, HALFTONE);
    for (int image = 0; image < count; ++image)
        StretchBlt(to, image * size.cx, 0, size.cx, size.cy, from, image * kImageSize.cx, 0, kImageSize.cx,
                   kImageSize.cy, SRCCOPY);
    return stretched;
}
} // namespace

bool FormatToolBar::Create(const CWnd& parent, POINT topLeft, int dpi)
{
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;
    if (!CWnd::Create(TOOLBARCLASSNAMEA, nullptr, kStyle, CRect(), &parent, IDC_NOTE_TOOLBAR))
        return false;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Without a row for it, a button's text is its tip.
    SendMessage(TB_SETMAXTEXTROWS, 0);

    const auto scale = [&dpi](int size) { return ScaleByDpi(kDesignDpi, dpi, size); };
    if (!LoadImages({scale(kImageSize.cx), scale(kImageSize.cy)}))
    {
        dpi = kDesignDpi;
        if (!LoadImages(kImageSize))
            return false;
    }
    AddButtons();
    const int padding = scale(kButtonPadding);
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(scale(kImageSize.cx) + padding, scale(kImageSize.cy) + padding));

    CRect last;
    SendPointer(TB_GETITEMRECT, std::size(kButtons) - 1, &last);
    MoveWindow(CRect(topLeft, CSize(last.right, last.bottom)));
    return true;
}

bool FormatToolBar::LoadImages(CSize size)
{
    // The grey background becomes the buttons' colour before it is blended into the edges.
    CBitmap strip;
    strip.Attach(static_cast<HBITMAP>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDB_NOTE_TOOLBAR),
                                                 IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
    if (strip && size != kImageSize)
        strip = Stretch(strip, size);
    if (!strip || !m_images.Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK) ||
        ImageList_AddMasked(m_images, strip, GetSysColor(COLOR_BTNFACE)) < 0)
        return false;
    SendPointer(TB_SETIMAGELIST, 0, static_cast<HIMAGELIST>(m_images));
    return true;
}

void FormatToolBar::AddButtons()
{
    int image = 0;
    for (const auto& [command, tip] : kButtons)
    {
        const TBBUTTON button{.iBitmap = command ? image++ : 0,
                              .idCommand = command,
                              .fsState = TBSTATE_ENABLED,
                              .fsStyle = static_cast<BYTE>(command ? BTNS_BUTTON : BTNS_SEP),
                              .iString = reinterpret_cast<INT_PTR>(tip)};
        SendPointer(TB_ADDBUTTONSA, 1, &button);
    }
}
