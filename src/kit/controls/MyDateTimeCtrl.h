#pragma once

#include "framework/DateTimeCtrl.h"

/// A date and time picker with a black background.
class MyDateTimeCtrl : public CDateTimeCtrl
{
protected:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {on::EraseBkgnd<&MyDateTimeCtrl::OnEraseBkgnd>()};
        static const MessageMap map(entries, CDateTimeCtrl::GetMessageMap());
        return map;
    }

private:
    BOOL OnEraseBkgnd(CDC* dc)
    {
        dc->FillRect(dc->GetClipBox(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return TRUE;
    }
};
