#pragma once

#include "framework/DC.h"

class CXListCtrl;

struct ListPrintJob
{
    /// The mode that prints the list's text 1 under the title.
    static constexpr int kModeWithSubtitle = 3;

    int rowCount = 0;  ///< set by `PrintList`: the items, and one more in any mode but 0
    int pageCount = 0; ///< set by `PrintList`
    int currentPage = 1;
    /// Sends every page to the printer. Otherwise only the current one is drawn, with its outline, as a preview.
    bool printDirectly = false;
    HWND owner = nullptr; ///< of the error messages
    const CXListCtrl* list = nullptr;
    int mode = 0;
    bool landscape = false;
};

/// Lays the list out on A4 pages. A failure of the printer is shown to the user.
void PrintList(CDC* dc, ListPrintJob* job);
