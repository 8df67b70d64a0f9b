#pragma once

#include "framework/ImageList.h"

/// The look that all lists of the notepad share.
///
/// When a key moves the selection, the parent gets the command `LBN_SELCHANGE`.
class NoteList : public CListCtrl
{
public:
    /// Grid lines, whole-row selection and the height of a row.
    void Prepare();
    void AddColumn(const char* header, int width);
    /// Makes `texts` the rows, and selects one of them or, for a row that is not there, none.
    void Show(const CStringArray& texts, int selectedRow);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnKey(UINT);

    CImageList m_rowImages;
    CStringArray m_texts;
    int m_columnCount = 0;
};
