/*
 * Runs a modal dialog in which typing narrows a list of instruments, for RunPicker and
 * RunCodeInput. Procedure passes the window's messages to an InstrumentDialog, whose Initialise
 * scales and places the window before Filter first fills the list. Each change of the text
 * rebuilds m_matches, from which the list fetches its cells on demand; Accept turns the selected
 * rows into the choice. The instruments are pointers into the market and are not owned here.
 */
#include "shell/InstrumentDialog.h"

#include "services/Text.h"
#include "shell/Canvas.h"
#include "shell/Report.h"
#include "shell/ShellIds.h"
#include "shell/Window.h"

#include <commctrl.h>
#include <mbstring.h>

#include <algorithm>
#include <utility>

namespace qvnhost
{
namespace
{

constexpr int kDialogTextHeight = 12;
constexpr int kMostTypedBytes = 40;
/// The height of the code-input box at 96 DPI, frame included: a unit that opens it above a cell reckons with it.
constexpr int kCodeInputHeight = 340;

// A market that is not in the table shows its number, so 99 gives "市场 99".
std::string MarketName(const Instrument& instrument)
{
    static const std::map<int, const char*> kNames = {
        {0, "深圳"},      {1, "上海"},  {2, "北京"},    {8, "期权"},      {28, "郑州商品"}, {29, "大连商品"},
        {30, "上海商品"}, {31, "港股"}, {44, "新三板"}, {47, "金融期货"}, {66, "广州商品"}, {74, "美股"}};
    const auto name = kNames.find(instrument.market);
    return name == kNames.end() ? Format("市场 %d", instrument.market) : name->second;
}

// A column's title, its share of the list's width, and the function that makes its text.
struct Column
{
    const char* title;
    int percent;
    std::string (*text)(const Instrument&);
};

// The position in this array is the list's subitem number, and the shares add up to 100.
constexpr Column kColumns[] = {
    {"代码", 30, [](const Instrument& instrument) { return instrument.code; }},
    {"名称", 40, [](const Instrument& instrument) { return instrument.name; }},
    {"市场", 30, MarketName},
};

bool Contains(const std::string& text, const std::string& part)
{
    const auto bytes = [](const std::string& gbk) { return reinterpret_cast<const unsigned char*>(gbk.c_str()); };
    // _mbsstr compares whole characters. A plain byte search could match the second byte of one
    // character together with the first of the next. An empty part fits every text.
    return part.empty() || _mbsstr(bytes(text), bytes(part));
}

/// The instruments whose code or name contains the text: the exact code first, then the codes that start with it.
std::vector<const Instrument*> Matches(const Market& market, const std::string& text)
{
    std::vector<const Instrument*> matches;
    for (const Instrument& instrument : market.Instruments())
    {
        if (Contains(instrument.code, text) || Contains(instrument.name, text))
            matches.push_back(&instrument);
    }
    // False sorts before true. For "6123" the code "6123" gives (false, false), "612345" gives
    // (true, false) and "006123" gives (true, true), in that order. The stable sort keeps the
    // market's order among equals, and for an empty text that is the order of the whole list.
    std::ranges::stable_sort(matches, {}, [&](const Instrument* match) {
        return std::pair(match->code != text, !match->code.starts_with(text));
    });
    return matches;
}

/// The DPI at which the system lays out dialog templates and sizes fonts given in points.
int SystemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

/// The average character width and the height of a font, from which dialog units are reckoned: a horizontal unit is
/// a quarter of the width, a vertical one an eighth of the height.
SIZE DialogBaseUnits(HFONT font)
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICA metrics{};
    SIZE letters{};
    GetTextMetricsA(screen, &metrics);
    GetTextExtentPoint32A(screen, kAlphabet, sizeof kAlphabet - 1, &letters);
    // The font must leave the device context before the context is released and the caller deletes
    // the font.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    // Averages 52 letters and rounds to the nearest: 364 pixels / 26 is 14, and (14 + 1) / 2 gives
    // 7.
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

/// Turns the pixels of a dialog, as the system laid its template out at the system's DPI, into the pixels that the
/// template makes at 96 DPI and then at the terminal's scale. The two DPIs are independent: the desktop sets the one,
/// the terminal's display menu the other.
class TemplateScale
{
public:
    TemplateScale(HWND dialog, const Terminal& terminal) : m_terminal(terminal)
    {
        // A rectangle of exactly one base unit, so that MapDialogRect returns the size the system
        // used for this dialog.
        RECT base{0, 0, kUnitsAcross, kUnitsDown};
        MapDialogRect(dialog, &base);
        // At least 1, because Convert divides by these.
        m_system = {std::max(1L, base.right), std::max(1L, base.bottom)};

        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
        // Takes the system's DPI out of the font: a height of -18 at 144 DPI becomes -12, the same
        // font at 96 DPI.
        font.lfHeight = MulDiv(font.lfHeight, USER_DEFAULT_SCREEN_DPI, SystemDpi());
        const GdiObject<HFONT> designFont(CreateFontIndirectA(&font));
        m_design = DialogBaseUnits(designFont.get());
    }

    int X(int pixels) const { return Convert(pixels, m_system.cx, m_design.cx, kUnitsAcross); }
    int Y(int pixels) const { return Convert(pixels, m_system.cy, m_design.cy, kUnitsDown); }

private:
    /// Dialog units in a base unit, across and down.
    static constexpr int kUnitsAcross = 4;
    static constexpr int kUnitsDown = 8;

    /// By way of the whole dialog units that the system had, so that at 96 DPI each pixel stays where it was.
    int Convert(int pixels, int systemBase, int designBase, int units) const
    {
        // With a system base of 10 pixels and a design base of 7, 100 pixels across are 40 dialog
        // units, then 70 pixels at 96 DPI, which the terminal's scale enlarges last.
        return m_terminal.Scale(MulDiv(MulDiv(pixels, units, systemBase), designBase, units));
    }

    const Terminal& m_terminal;
    SIZE m_system{};
    SIZE m_design{};
};

/// Lets the arrow and page keys move through the list while the user types.
LRESULT CALLBACK FilterProcedure(HWND edit, UINT message, WPARAM key, LPARAM lParam, UINT_PTR, DWORD_PTR list)
{
    // These keys go to the list alone, while the focus stays in the edit box. Left, Right, Home
    // and End still move the caret there.
    if (message == WM_KEYDOWN && (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT))
        return SendMessageA(reinterpret_cast<HWND>(list), message, key, lParam);
    return DefSubclassProc(edit, message, key, lParam);
}

/// A filter above a list of instruments. The picker and the code-input box differ only in their templates.
class InstrumentDialog
{
public:
    InstrumentDialog(const Terminal& terminal, std::size_t most, const CodeInputBlock& place)
        : m_terminal(terminal), m_most(most), m_place(place), m_font(MakeFont(terminal.Scale(kDialogTextHeight)))
    {
    }

    /// True when the user confirmed.
    bool Run(int templateId, HWND owner)
    {
        m_templateId = templateId;
        // Returns only when the dialog has ended, so this object and its font outlive the window
        // that uses them.
        return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), owner, Procedure,
                               reinterpret_cast<LPARAM>(this)) == IDOK;
    }

    const std::vector<const Instrument*>& Chosen() const { return m_chosen; }
    const std::string& Typed() const { return m_typed; }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Initialise(HWND window);
    void ScaleControls(const TemplateScale& scale);
    void Place(const TemplateScale& scale);
    void LengthenList(int by);
    void SetUpList();
    void Filter();
    void Accept();
    void OnCommand(int id, int code);
    void OnListNotification(NMHDR& header);

    const Terminal& m_terminal;
    std::size_t m_most;
    // All zeros mean no wish as to the place.
    CodeInputBlock m_place;
    GdiObject<HFONT> m_font;
    int m_templateId = 0;
    HWND m_window = nullptr;
    HWND m_list = nullptr;
    // The text as Filter last read it, which RunCodeInput falls back on.
    std::string m_typed;
    // Row n of the list shows element n, so the two must change together, as they do in Filter.
    std::vector<const Instrument*> m_matches;
    std::vector<const Instrument*> m_chosen;
};

// The handler around the whole body keeps exceptions from travelling through the system's code
// that calls this procedure; a failure is reported and ends the dialog as if cancelled.
INT_PTR CALLBACK InstrumentDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
try
{
    if (message == WM_INITDIALOG)
    {
        // Stored before Initialise, whose calls already make the controls send messages back here.
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<InstrumentDialog*>(lParam)->Initialise(window);
        return TRUE;
    }
    // Null for messages that arrive before WM_INITDIALOG, which are left to the system.
    auto* dialog = reinterpret_cast<InstrumentDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (dialog && message == WM_COMMAND)
        dialog->OnCommand(LOWORD(wParam), HIWORD(wParam));
    else if (dialog && message == WM_NOTIFY && wParam == IDC_MATCHES)
        dialog->OnListNotification(*reinterpret_cast<NMHDR*>(lParam));
    return FALSE;
}
catch (const std::exception& error)
{
    ReportProblem(error.what());
    return EndDialog(window, IDCANCEL);
}

// The order matters: the scale is measured first, the controls are resized before Place lengthens
// the list, and the columns are set up when the list has its final width. Filter comes last and
// fills the finished list.
void InstrumentDialog::Initialise(HWND window)
{
    m_window = window;
    m_list = GetDlgItem(window, IDC_MATCHES);
    const TemplateScale scale(window, m_terminal);
    ScaleControls(scale);
    Place(scale);
    SetUpList();

    const HWND filter = GetDlgItem(window, IDC_FILTER);
    SendMessageA(filter, EM_LIMITTEXT, kMostTypedBytes, 0);
    SetWindowSubclass(filter, FilterProcedure, 0, reinterpret_cast<DWORD_PTR>(m_list));
    if (m_most > 1)
        SetDlgItemTextA(window, IDC_HINT, Format("按 Ctrl 多选，最多 %zu 个", m_most).c_str());
    Filter();
}

void InstrumentDialog::ScaleControls(const TemplateScale& scale)
{
    for (HWND control = GetWindow(m_window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
    {
        RECT rect;
        GetWindowRect(control, &rect);
        // GetWindowRect answers in screen coordinates, but MoveWindow expects those of the
        // parent's client area.
        MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&rect), 2);
        MoveWindow(control, scale.X(rect.left), scale.Y(rect.top), scale.X(SizeOf(rect).cx), scale.Y(SizeOf(rect).cy),
                   FALSE);
        // The controls only borrow the font; m_font keeps owning it.
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    }
}

void InstrumentDialog::Place(const TemplateScale& scale)
{
    // The work area stands in for the owner's rectangle: without an owner the GetWindowRect call
    // below fails and leaves it as it is.
    RECT client, frame, owner = WorkArea();
    GetClientRect(m_window, &client);
    GetWindowRect(m_window, &frame);
    GetWindowRect(GetWindow(m_window, GW_OWNER), &owner);
    // Only the client area is scaled, as the frame does not come from the template. A window 416
    // wide with a client area of 400 that scales to 500 becomes 516 wide.
    SIZE size{SizeOf(frame).cx - client.right + scale.X(client.right),
              SizeOf(frame).cy - client.bottom + scale.Y(client.bottom)};
    if (m_templateId == IDD_CODE_INPUT)
    {
        const int height = m_terminal.Scale(kCodeInputHeight);
        // The exchange sets the new height and returns the old one, so the list takes up the
        // difference: from 300 to 340 it grows by 40. A negative difference shortens it.
        LengthenList(height - std::exchange(size.cy, height));
    }

    RECT rect = CenteredIn(owner, size);
    // A left or top value fixes the upper left corner; otherwise a right or bottom value fixes the
    // lower right one. A box of 300 by 340 with right 800 and bottom 600 starts at 500, 260. With
    // neither, the box stays centred on its owner.
    if (m_place.left != 0 || m_place.top != 0)
        OffsetRect(&rect, m_place.left - rect.left, m_place.top - rect.top);
    else if (m_place.right != 0 || m_place.bottom != 0)
        OffsetRect(&rect, m_place.right - rect.right, m_place.bottom - rect.bottom);
    PlaceOnScreen(m_window, rect);
}

void InstrumentDialog::LengthenList(int by)
{
    RECT list;
    GetWindowRect(m_list, &list);
    SetWindowPos(m_list, nullptr, 0, 0, SizeOf(list).cx, SizeOf(list).cy + by, SWP_NOMOVE | SWP_NOZORDER);
}

void InstrumentDialog::SetUpList()
{
    if (m_most == 1)
        SetWindowLongPtrA(m_list, GWL_STYLE, GetWindowLongPtrA(m_list, GWL_STYLE) | LVS_SINGLESEL);
    ListView_SetExtendedListViewStyle(m_list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);

    RECT client;
    GetClientRect(m_list, &client);
    // Leaves room for the vertical scroll bar, so that its appearance does not call for a
    // horizontal one. Of 383 pixels the columns get 114, 153 and 114; rounding down keeps the sum
    // within the width.
    const int width = client.right - GetSystemMetrics(SM_CXVSCROLL);
    int index = 0;
    for (const Column& column : kColumns)
    {
        const LVCOLUMNA header{.mask = LVCF_TEXT | LVCF_WIDTH,
                               .cx = width * column.percent / 100,
                               .pszText = const_cast<char*>(column.title)};
        ListView_InsertColumn(m_list, index++, &header);
    }
}

void InstrumentDialog::Filter()
{
    // 81 bytes: two for each of the 40 units of the limit and one for the terminator, enough even
    // if a two-byte character counts as one unit.
    char typed[2 * kMostTypedBytes + 1];
    GetDlgItemTextA(m_window, IDC_FILTER, typed, sizeof typed);
    m_typed = typed;
    m_matches = Matches(m_terminal.services.GetMarket(), m_typed);

    constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
    // Selection goes by row number, so it is cleared in all rows (-1) before they stand for other
    // instruments. Then the first row, the best match, is selected, and Enter takes it without a
    // further key.
    ListView_SetItemState(m_list, -1, 0, kChosen);
    // The list receives only a count; it asks OnListNotification for the text of the cells it
    // needs.
    ListView_SetItemCount(m_list, m_matches.size());
    ListView_SetItemState(m_list, 0, kChosen, kChosen);
    ListView_EnsureVisible(m_list, 0, FALSE);
    EnableWindow(GetDlgItem(m_window, IDOK), !m_matches.empty());
}

void InstrumentDialog::Accept()
{
    // The search starts before the first row and stops at the limit, so extra rows are dropped
    // from the end: with a limit of 2 and rows 0, 3 and 5 selected, 0 and 3 are taken.
    for (int row = -1; m_chosen.size() < m_most && (row = ListView_GetNextItem(m_list, row, LVNI_SELECTED)) >= 0;)
        m_chosen.push_back(m_matches.at(row));
    EndDialog(m_window, IDOK);
}

void InstrumentDialog::OnCommand(int id, int code)
{
    if (id == IDOK)
        Accept();
    else if (id == IDCANCEL)
        EndDialog(m_window, IDCANCEL);
    else if (id == IDC_FILTER && code == EN_CHANGE)
        Filter();
}

void InstrumentDialog::OnListNotification(NMHDR& header)
{
    // Activating a row, as by a double click, confirms just like the OK button.
    if (header.code == LVN_ITEMACTIVATE)
    {
        Accept();
    }
    else if (header.code == LVN_GETDISPINFOA)
    {
        const LVITEMA& item = reinterpret_cast<NMLVDISPINFOA&>(header).item;
        // The row is checked against the current matches before it is used as an index, and a
        // positive buffer size gives SetField the byte it needs for the terminator. A longer text
        // is cut to the buffer.
        if ((item.mask & LVIF_TEXT) && item.cchTextMax > 0 && item.iItem < std::ssize(m_matches))
            SetField(std::span(item.pszText, item.cchTextMax), kColumns[item.iSubItem].text(*m_matches[item.iItem]));
    }
}

} // namespace

std::vector<const Instrument*> RunPicker(const Terminal& terminal, HWND owner, std::size_t most)
{
    InstrumentDialog dialog(terminal, most, {});
    // The result can be ignored: only Accept fills the choice, and cancelling does not pass
    // through it.
    dialog.Run(IDD_PICKER, owner);
    return dialog.Chosen();
}

std::string RunCodeInput(const Terminal& terminal, HWND owner, const CodeInputBlock& place)
{
    InstrumentDialog dialog(terminal, 1, place);
    if (!dialog.Run(IDD_CODE_INPUT, owner))
        return {};
    // A selected row wins over the typed text, so typing part of a name returns the full code of
    // the chosen instrument. When the user confirms with no row selected, the text is returned as
    // typed.
    return dialog.Chosen().empty() ? dialog.Typed() : dialog.Chosen().front()->code;
}

} // namespace qvnhost
