/*
 * Runs the Windows colour chooser modally and changes the stored colour only when the user
 * confirms.
 */
#include "framework/ColorDialog.h"

#include "framework/Presses.h"

#include <commdlg.h>

#include <array>

INT_PTR CColorDialog::DoModal()
{
    // Static because ChooseColorA writes edited custom colours back through lpCustColors, so the
    // next dialog shows them; all sixteen start white.
    static auto customColours = [] {
        std::array<COLORREF, 16> colours;
        colours.fill(RGB(255, 255, 255));
        return colours;
    }();
    framework::PressOpens();
    CHOOSECOLORA request{.lStructSize = sizeof request,
                         .hwndOwner = framework::ModalOwner(m_parent),
                         .rgbResult = m_colour,
                         .lpCustColors = customColours.data(),
                         .Flags = m_flags | CC_RGBINIT};
    if (!ChooseColorA(&request))
        return IDCANCEL;
    m_colour = request.rgbResult;
    return IDOK;
}
