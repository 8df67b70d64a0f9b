#pragma once

#include "framework/String.h"

#include <array>
#include <cstdint>

inline constexpr int kCodeLength = 6;

/// Finds any number of instrument codes in one pass over a text.
class CodeIndex
{
public:
    /// Texts that are not `kCodeLength` visible ASCII characters are left out.
    explicit CodeIndex(CStringArray codes);

    /// The codes that occur in `text`, in the order in which they were given, and as often.
    CStringArray CodesIn(std::string_view text) const;
    /// The stretches of `text` that codes cover, from first to last. Codes that overlap make one stretch.
    CStringArray StretchesIn(std::string_view text) const;

private:
    struct Entry
    {
        std::uint64_t key;
        std::size_t position; ///< in `m_codes`
    };

    /// Calls `found` with the offset of each occurrence and the entries of its code.
    template <class Found>
    void Scan(std::string_view text, Found found) const;

    CStringArray m_codes;
    std::vector<Entry> m_entries; ///< sorted by key
    std::array<bool, 256> m_isCodeByte{};
};

/// The host's code table, which is fetched once. Null while the host has none to give.
const CodeIndex* EnsureCodeTable();
