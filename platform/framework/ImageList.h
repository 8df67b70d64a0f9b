#pragma once

#include "framework/ListCtrl.h"

/// Owns a list of equally large images. It must outlive the controls that show it.
class CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    operator HIMAGELIST() const { return m_handle; }

    /// An empty list in place of the one it held. `flags` are ILC_ flags.
    bool Create(int width, int height, UINT flags);
    /// Appends one of the library's icons at the list's size. Answers its index, or -1.
    int AddIcon(UINT iconId);
    /// Gives a list view its row images, and thereby the least height of its rows.
    void UseForRowsOf(CListCtrl& list) const;

private:
    HIMAGELIST m_handle = nullptr;
};
