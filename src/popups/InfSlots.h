#pragma once

#include "INFDlg.h"

/// What the host asks a slot to show.
struct InfContent
{
    /// A popup that was filled under another key is replaced.
    std::uint64_t ownerKey;
    const char* title;
    /// Without a readable file that has any text, the header shows alone.
    const char* path;
    int theme;
    bool show;
};

/// The popups, by the slot numbers that the host uses. Every operation answers 0 or false for a number out of range.
class InfSlots
{
public:
    bool PutFile(int slot, const InfContent& content);
    /// False for an empty slot.
    bool ShowHide(int slot, bool show);
    /// An empty slot first gets a hidden popup.
    int GetCfg(int slot, InfCfgItem item);
    bool Delete(int slot);
    /// Passes WM_SCALE_CHANGED on.
    void Rescale(WPARAM change);

private:
    struct Slot
    {
        CPoint keptPosition;
        WindowPtr<CINFDlg> popup;
    };

    static bool IsSlot(int slot) { return slot >= 0 && slot < kInfSlotCount; }
    /// Null when the slot is empty and no window can be made.
    CINFDlg* EnsurePopup(int slot);

    std::array<Slot, kInfSlotCount> m_slots;
};

extern InfSlots g_infDlgs;
