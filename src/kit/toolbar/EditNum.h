#pragma once

#include "framework/Controls.h"

#include <cfloat>

/// An edit for a number that is not negative. At every Enter and loss of the focus it brings the text into its range
/// and then sends its parent WM_UC_SELECT (1, 1).
class CEditNum : public CEdit
{
public:
    /// Switching on cuts the text at its point.
    void SetIntegerOnly(bool on);
    /// Cuts the text to that many.
    void SetDecimals(int decimals);
    void SetRange(double minimum, double maximum);
    void SetMin(double minimum) { m_dMin = minimum; }
    void SetMax(double maximum) { m_dMax = maximum; }

    /// Replaces a text that is out of range by the bound; one that starts with no number counts as 0.
    void Validate();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnChar(UINT character);
    void OnKeyDown(UINT key);
    void OnKeyUp(UINT key);
    void OnKillFocus(HWND);

    bool Accepts(UINT character) const;
    /// Keeps `kept` characters from the point on.
    void CutFromPoint(int kept);
    void ValidateAndReport();

    bool m_bIntOnly = false;
    int m_nDecimals = 2;
    double m_dMax = DBL_MAX;
    double m_dMin = DBL_MIN; ///< the smallest positive number, which is shown as 0
};
