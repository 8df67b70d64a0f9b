#pragma once

#include "framework/Wnd.h"

#include <commctrl.h>

class CTreeCtrl : public CWnd
{
public:
    /// As the last child of `parent`.
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT)
    {
        TVINSERTSTRUCTA insertion{.hParent = parent, .hInsertAfter = TVI_LAST};
        insertion.item.mask = TVIF_TEXT;
        insertion.item.pszText = const_cast<char*>(text);
        return reinterpret_cast<HTREEITEM>(SendPointer(TVM_INSERTITEMA, 0, &insertion));
    }

    /// Null when there is none.
    HTREEITEM GetSelectedItem() const { return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, TVGN_CARET)); }
};
