#include "shell/MainFrame.h"

#include "shell/Actions.h"
#include "shell/FrameBars.h"
#include "shell/InstrumentDialog.h"
#include "shell/MenuBar.h"
#include "shell/PriceChartPane.h"

namespace qvnhost
{
namespace
{

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr SIZE kClientSize{1240, 720};
constexpr int kHeaderHeight = 36;
constexpr int kStatusHeight = 26;

} // namespace

MainFrame::MainFrame(Terminal& terminal) : m_terminal(terminal), m_status("从“分析”和“工具”菜单打开窗口")
{
    Create("QvnHostFrame", "QvnHost 示例终端", kStyle, nullptr, WorkArea());
    m_windowObject.window = Handle();
    SetMenu(Handle(), CreateMenuBar());
    ResizeClient({terminal.Scale(kClientSize.cx), terminal.Scale(kClientSize.cy)});

    terminal.library.QVN_MainFrameCreated(Handle());
    terminal.SendScheme();
    NewPane<PriceChartPane>();
    terminal.services.SetUi(this);
    ShowWindow(Handle(), SW_SHOW);
    UpdateWindow(Handle());
}

MainFrame::~MainFrame()
{
    m_terminal.services.SetUi(nullptr);
}

void MainFrame::Post(const Action& action)
{
    PostMessageA(Handle(), WM_COMMAND, CommandOf(action), 0);
}

void MainFrame::SetDark(bool dark)
{
    m_terminal.dark = dark;
    m_terminal.SendScheme();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainFrame::SetDpi(int dpi)
{
    const int oldDpi = m_terminal.services.Dpi();
    if (dpi == oldDpi)
        return;
    m_terminal.services.SetDpi(dpi);
    m_pane->Forward(WM_SCALE_CHANGED, MAKEWPARAM(dpi, oldDpi));

    const RECT client = ClientRect();
    if (!IsZoomed(Handle()))
        ResizeClient({MulDiv(client.right, dpi, oldDpi), MulDiv(client.bottom, dpi, oldDpi)});
    Widen(m_leastWidth); // The screen may have cut the frame short at the larger scale.
    LayOut();
    m_pane->Forward(WM_SIZE); // The unit grew in proportion, which the screen may not have let the pane do.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::vector<const Instrument*> MainFrame::PickInstruments(std::size_t most)
{
    return RunPicker(m_terminal, DialogOwner(), most);
}

std::string MainFrame::AskForCode(const CodeInputBlock& place)
{
    return RunCodeInput(m_terminal, DialogOwner(), place);
}

std::optional<bool> MainFrame::AskYesOrNo(const std::string& question)
{
    const int answer = MessageBoxA(DialogOwner(), question.c_str(), "QvnHost", MB_YESNOCANCEL | MB_ICONQUESTION);
    return answer == IDYES || answer == IDNO ? std::optional(answer == IDYES) : std::nullopt;
}

void MainFrame::ShowStatus(const std::string& text)
{
    m_status = text;
    const RECT line = StatusRect();
    if (Handle())
        InvalidateRect(Handle(), &line, FALSE);
}

void MainFrame::OnCurrentInstrumentChanged()
{
    Repaint();
    if (m_pane)
        m_pane->OnCurrentInstrumentChanged();
}

LRESULT MainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_INITMENU:
        UpdateMenuChecks(GetMenu(Handle()), m_terminal);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            LayOut();
        return 0;
    case WM_SETFOCUS:
        if (m_pane)
            SetFocus(m_pane->Handle());
        return 0;
    case WM_PAINT: {
        Canvas canvas(Handle());
        PaintHeader(canvas, HeaderRect(), m_terminal);
        PaintStatusLine(canvas, StatusRect(), m_terminal, m_status);
        return 0;
    }
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return Window::OnMessage(message, wParam, lParam);
    }
}

void MainFrame::OnCommand(UINT id)
{
    if (const Action* action = ActionOf(id))
        action->run(*this);
}

void MainFrame::OnClose()
{
    m_terminal.library.QVN_MainFrameClosed();
    m_pane.reset();
    Destroy();
}

RECT MainFrame::HeaderRect() const
{
    return {0, 0, ClientRect().right, m_terminal.Scale(kHeaderHeight)};
}

RECT MainFrame::StatusRect() const
{
    const RECT client = ClientRect();
    return {0, client.bottom - m_terminal.Scale(kStatusHeight), client.right, client.bottom};
}

RECT MainFrame::PaneRect() const
{
    const RECT header = HeaderRect();
    return {0, header.bottom, header.right, std::max(header.bottom, StatusRect().top)};
}

void MainFrame::Widen(int width)
{
    m_leastWidth = width;
    RECT client{};
    GetClientRect(Handle(), &client);
    if (client.right < m_terminal.Scale(width) && !IsZoomed(Handle()))
        ResizeClient({m_terminal.Scale(width), client.bottom});
}

void MainFrame::ResizeClient(SIZE size)
{
    RECT wanted{0, 0, size.cx, size.cy};
    AdjustWindowRect(&wanted, kStyle, TRUE);
    RECT present;
    GetWindowRect(Handle(), &present);
    PlaceOnScreen(Handle(), CenteredIn(present, SizeOf(wanted)));
}

void MainFrame::LayOut()
{
    const RECT rect = PaneRect();
    if (m_pane)
        MoveWindow(m_pane->Handle(), rect.left, rect.top, SizeOf(rect).cx, SizeOf(rect).cy, TRUE);
}

/// The library may ask from one of its own dialogs, which must then be the one that is disabled.
HWND MainFrame::DialogOwner() const
{
    const HWND active = GetActiveWindow();
    return active ? active : GetLastActivePopup(Handle());
}

} // namespace qvnhost
