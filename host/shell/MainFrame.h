#pragma once

#include "shell/Pane.h"

namespace qvnhost
{

struct Action;

/// The host's main window: the menus, a header with the current instrument, one pane and the status line.
class MainFrame : public Window, public UserInterface
{
public:
    /// Creates the window, introduces it and the scheme to the library, and shows it.
    explicit MainFrame(Terminal& terminal);
    ~MainFrame() override;

    const Terminal& GetTerminal() const { return m_terminal; }

    /// This window, as QVN_ShowGN takes a parent.
    HostWindowObject* WindowObject() { return &m_windowObject; }

    /// Runs an action from the message loop, as if it had been chosen from its menu.
    void Post(const Action& action);

    /// Destroys the pane, and with it its unit, and makes an empty one.
    template <class SomePane = Pane>
    SomePane& NewPane()
    {
        m_pane.reset();
        m_leastWidth = 0;
        auto pane = std::make_unique<SomePane>(m_terminal, Handle(), PaneRect());
        SomePane& result = *pane;
        m_pane = std::move(pane);
        SetFocus(result.Handle());
        UpdateWindow(result.Handle());
        return result;
    }

    /// Makes the pane at least this wide at 96 DPI, as far as the screen allows, also after a change of scale.
    void Widen(int width);

    void SetDark(bool dark);
    void SetDpi(int dpi);

    std::vector<const Instrument*> PickInstruments(std::size_t most) override;
    std::string AskForCode(const CodeInputBlock& place) override;
    std::optional<bool> AskYesOrNo(const std::string& question) override;
    void ShowStatus(const std::string& text) override;
    void OnCurrentInstrumentChanged() override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(UINT id);
    void OnClose();

    RECT HeaderRect() const;
    RECT PaneRect() const;
    RECT StatusRect() const;
    void ResizeClient(SIZE size);
    void LayOut();
    HWND DialogOwner() const;

    Terminal& m_terminal;
    HostWindowObject m_windowObject{};
    std::unique_ptr<Pane> m_pane;
    std::string m_status;
    int m_leastWidth = 0; ///< What the pane's unit needs at 96 DPI.
};

} // namespace qvnhost
