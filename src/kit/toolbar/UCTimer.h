#pragma once

#include "toolbar/DateDlg.h"
#include "toolbar/UCCtrl.h"

/// A field of one date or of a range, both today at first. A press on a date opens the date dialog, and accepting that
/// sends WM_UC_DATE.
class UCTimer : public UCCtrl
{
public:
    enum Mode
    {
        kSingleDate,
        kDateRange
    };

    /// A single date is the first, whichever part is named.
    enum Part
    {
        kNoPart = -1,
        kFirst,
        kSecond
    };

    explicit UCTimer(Mode mode = kDateRange) : m_nMode(mode) {}

    CTime GetTime(Part part = kFirst) const { return IsSecond(part) ? m_range.second : m_range.first; }
    void SetTime(CTime time, Part part = kFirst);
    TimeRange GetRange() const { return m_range; }
    void SetRange(TimeRange range);

    /// A locked field is greyed and ignores presses.
    void SetLocked(bool locked);

    bool BlendsIn() const override { return true; }

private:
    const MessageMap& GetMessageMap() const override;
    void RecalcLayout() override;
    void Draw(CDC& dc) const override;
    void DrawDate(CDC& dc, Part part) const;
    void OnPress(CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave() { SetHot(kNoPart); }

    bool IsSecond(Part part) const { return m_nMode == kDateRange && part == kSecond; }
    Part PartAt(CPoint point) const;
    void SetHot(Part part);
    COLORREF TextColor() const { return m_bLocked ? Palette().disabledText : Palette().text; }

    Mode m_nMode;
    TimeRange m_range{CTime::Now(), CTime::Now()};
    bool m_bLocked = false;
    Part m_nHot = kNoPart;
    CRect m_rcFirst;
    CRect m_rcSep;
    CRect m_rcSecond;
};
