#pragma once

#include "framework/Controls.h"

/// An edit that drops typed characters which its mode forbids, and cuts any other text before the first of them.
class CEditEx : public CEdit
{
public:
    /// Any other number accepts everything.
    enum Mode : UINT
    {
        kAnyText,
        kDigits,
        kDecimal,
        kFileTitle, ///< a file name without a dot
        kFileName,
        kFolderName,
        kHexDigits
    };

    void SetMode(UINT mode) { m_nMode = mode; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnChar(UINT character);
    void OnUpdate();

    UINT m_nMode = kAnyText;
    bool m_afterLeadByte = false;
};
