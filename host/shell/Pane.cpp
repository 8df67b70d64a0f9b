#include "shell/Pane.h"

namespace qvnhost
{
namespace
{

// A unit's settings are kept under the prefix, the unit's type and one of these two numbers.
constexpr char kKeyPrefix[] = "Pane";
constexpr long kOwnInstruments = 0;
constexpr long kGivenInstruments = 1;

} // namespace

Pane::Pane(const Terminal& terminal, HWND parent, const RECT& rect) : m_terminal(terminal)
{
    Create("QvnHostPane", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, parent, rect);
}

Pane::~Pane()
{
    Destroy();
}

bool Pane::CreateUnit(UnitType type)
{
    const int created = m_terminal.library.QvnRun_CreateUnit(type, Handle(), nullptr, static_cast<long>(type),
                                                             kOwnInstruments, kKeyPrefix);
    Forward(WM_SIZE); // Not every unit starts at the pane's size.
    return created != 0;
}

bool Pane::CreateUnit(UnitType type, const Instrument& x, const Instrument& y)
{
    const char* codes[] = {x.code.c_str(), y.code.c_str()};
    const std::uint16_t markets[] = {x.market, y.market};
    const int created = m_terminal.library.QvnRun_CreateUnit2(type, Handle(), nullptr, static_cast<long>(type),
                                                              kGivenInstruments, kKeyPrefix, nullptr, codes, markets);
    m_terminal.SendScheme(); // Such a unit starts with its built-in colours.
    return created != 0;
}

void Pane::Forward(UINT message, WPARAM wParam, LPARAM lParam) const
{
    m_terminal.library.QvnRun_ProcessMsg(Handle(), message, wParam, lParam);
}

LRESULT Pane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        m_terminal.library.QVN_ProcessMsg(ShowGNType::PointFigure, message, wParam, lParam);
        [[fallthrough]];
    case WM_SIZE:
    case WM_MOUSEMOVE:
    case WM_DESTROY:
        Forward(message, wParam, lParam);
        return 0;
    case WM_PAINT: {
        Canvas canvas(Handle());
        Paint(canvas);
        return 0;
    }
    default:
        return Window::OnMessage(message, wParam, lParam);
    }
}

void Pane::Paint(Canvas& canvas) const
{
    canvas.Fill(ClientRect(), m_terminal.Color(kColorBackground));
}

} // namespace qvnhost
