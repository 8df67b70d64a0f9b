#pragma once

#include "framework/Wnd.h"

/// Gives the date and time picker that it subclasses a black background.
class MyDateTimeCtrl : public CWnd
{
protected:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {on::EraseBkgnd<&MyDateTimeCtrl::OnEraseBkgnd>()};
        static const MessageMap map(entries, CWnd::GetMessageMap());
        return map;
    }

private:
    BOOL OnEraseBkgnd(CDC* dc)
    {
        dc->FillRect(dc->GetClipBox(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return TRUE;
    }
};
