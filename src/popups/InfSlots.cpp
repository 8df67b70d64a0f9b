/*
 * Keeps at most one popup for each slot number and carries the host's requests to it. PutFile and
 * GetCfg make a missing popup through EnsurePopup, while ShowHide and Rescale leave an empty slot
 * empty. A popup reports back through a callback when its window is gone, and the slot is then
 * cleared.
 */
#include "InfSlots.h"

#include "WholeFile.h"

InfSlots g_infDlgs;

namespace
{
/// Up to the first zero byte.
std::string ReadText(const char* path)
{
    std::string text = path ? ReadWholeFile(path).value_or("") : "";
    // Without a zero byte, find answers npos, the largest size, so the minimum leaves the text
    // whole.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}
} // namespace

CINFDlg* InfSlots::EnsurePopup(int slot)
{
    Slot& place = m_slots[slot];
    if (place.popup)
        return place.popup.get();

    // A popup that is being replaced, or that failed, reports its window too; the slot does not hold it then.
    auto popup = MakeWindow<CINFDlg>(slot, place.keptPosition, [this, slot](const CINFDlg& gone) {
        // The comparison keeps a late report about an old popup from deleting its successor in the
        // same slot.
        if (m_slots[slot].popup.get() == &gone)
            Delete(slot);
    });
    if (popup->Create())
        place.popup = std::move(popup);
    else
        Delete(slot);
    return place.popup.get();
}

bool InfSlots::PutFile(int slot, const InfContent& content)
{
    if (!IsSlot(slot))
        return false;
    // Only the popup goes here. The kept position stays in the slot and is handed to the popup
    // that EnsurePopup makes next, whereas Delete clears both.
    if (WindowPtr<CINFDlg>& held = m_slots[slot].popup; held && held->ownerKey != content.ownerKey)
        held.reset();
    CINFDlg* const popup = EnsurePopup(slot);
    if (!popup)
        return false;

    const WindowInUse inUse(*popup);
    popup->ownerKey = content.ownerKey;
    popup->SetTitle(content.title);
    const std::string text = ReadText(content.path);
    // An empty text is no failure: the content is reset and the call goes on. When LoadContent
    // refuses a text, the popup remains with its new key and title, but theme and visibility are
    // left as they were.
    if (text.empty())
        popup->ResetContent();
    else if (!popup->LoadContent(text))
        return false;

    popup->SetTheme(content.theme);
    if (content.show)
    {
        popup->ShowAtSavedPos();
        popup->UpdateWindow();
    }
    return true;
}

bool InfSlots::ShowHide(int slot, bool show)
{
    CINFDlg* const popup = IsSlot(slot) ? m_slots[slot].popup.get() : nullptr;
    if (!popup)
        return false;
    const WindowInUse inUse(*popup);
    // Showing or hiding may move the focus, which is given back when this leaves the scope.
    const ScopedFocusKeeper focus;
    if (show)
        popup->ShowAtSavedPos();
    else
        popup->ShowWindow(SW_HIDE);
    return true;
}

int InfSlots::GetCfg(int slot, InfCfgItem item)
{
    const CINFDlg* const popup = IsSlot(slot) ? EnsurePopup(slot) : nullptr;
    return popup ? popup->GetCfg(item) : 0;
}

bool InfSlots::Delete(int slot)
{
    if (!IsSlot(slot))
        return false;
    m_slots[slot].keptPosition = {};
    m_slots[slot].popup.reset();
    return true;
}

void InfSlots::Rescale(WPARAM change)
{
    for (const Slot& slot : m_slots)
    {
        if (slot.popup)
            slot.popup->SendMessage(WM_SCALE_CHANGED, change);
    }
}
