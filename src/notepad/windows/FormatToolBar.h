#pragma once

#include "framework/ImageList.h"

/// The notepad's row of formatting buttons, which reach the parent as the ID_NOTE_ commands.
class FormatToolBar : public CWnd
{
public:
    /// It takes the size that its buttons need at `dpi`.
    bool Create(const CWnd& parent, POINT topLeft, int dpi);
    void SetCheck(UINT command, bool checked) { SendMessage(TB_CHECKBUTTON, command, checked); }

private:
    bool LoadImages(CSize size);
    void AddButtons();

    CImageList m_images;
};
