#pragma once

#include "shell/Canvas.h"
#include "shell/Terminal.h"
#include "shell/Window.h"

namespace qvnhost
{

/// The window that a unit lives in. It forwards its messages to the library.
/// A unit that the host has to feed gets a derived class.
class Pane : public Window
{
public:
    Pane(const Terminal& terminal, HWND parent, const RECT& rect);
    ~Pane() override;

    /// Both answer whether the pane has a unit now.
    bool CreateUnit(UnitType type);
    bool CreateUnit(UnitType type, const Instrument& x, const Instrument& y);

    void Forward(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    virtual void OnCurrentInstrumentChanged() {}

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// The base paints the background.
    virtual void Paint(Canvas& canvas) const;

    const Terminal& m_terminal;
};

} // namespace qvnhost
