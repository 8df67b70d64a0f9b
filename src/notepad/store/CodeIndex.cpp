/*
 * Finds the known instrument codes in a text in a single pass. The constructor packs each code
 * into an integer and sorts these keys, and Scan looks up the bytes at each possible position
 * among them. CodesIn turns the matches into a list of codes, StretchesIn into the pieces of text
 * that they cover. EnsureCodeTable keeps one index of the host's codes for all callers.
 */
#include "store/CodeIndex.h"

#include "HostBridge.h"

#include <algorithm>
#include <cstring>

namespace
{
std::uint64_t KeyOf(const char* code)
{
    std::uint64_t key = 0;
    // A code must fit the 8 bytes of the key. The key's order depends on the machine, but only
    // equality and a consistent sort matter.
    std::memcpy(&key, code, kCodeLength);
    return key;
}

bool IsCode(std::string_view text)
{
    return text.size() == kCodeLength && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}
} // namespace

CodeIndex::CodeIndex(CStringArray codes) : m_codes(std::move(codes))
{
    for (std::size_t position = 0; position < m_codes.size(); ++position)
    {
        const std::string_view code = m_codes[position].View();
        if (!IsCode(code))
            continue;
        // `position` points into `m_codes`, where skipped codes stay too, so the two lists may
        // differ in length.
        m_entries.push_back({KeyOf(code.data()), position});
        for (const unsigned char byte : code)
            m_isCodeByte[byte] = true;
    }
    // Scan's `equal_range` needs this order; it also brings duplicates of a code together.
    std::ranges::sort(m_entries, {}, &Entry::key);
}

template <class Found>
void CodeIndex::Scan(std::string_view text, Found found) const
{
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); at += gbk::CharLength(text, at))
    {
        // Counts the bytes in a row that occur in some code, which spares most lookups in other
        // text. The loop steps over whole GBK characters, so the second byte of a Chinese one is
        // not taken for a letter or digit.
        run = m_isCodeByte[static_cast<unsigned char>(text[at])] ? run + 1 : 0;
        if (run < kCodeLength)
            continue;
        const std::size_t start = at + 1 - kCodeLength;
        if (const auto entries = std::ranges::equal_range(m_entries, KeyOf(&text[start]), {}, &Entry::key))
            found(start, entries);
    }
}

CStringArray CodeIndex::CodesIn(std::string_view text) const
{
    // Flags give the codes in table order, however often and wherever they occur. SaveLinkedCodes
    // can thus compare two results directly.
    std::vector<bool> occurs(m_codes.size());
    Scan(text, [&](std::size_t, const auto& entries) {
        for (const Entry& entry : entries)
            occurs[entry.position] = true;
    });

    CStringArray codes;
    for (std::size_t position = 0; position < m_codes.size(); ++position)
    {
        if (occurs[position])
            codes.push_back(m_codes[position]);
    }
    return codes;
}

CStringArray CodeIndex::StretchesIn(std::string_view text) const
{
    CStringArray stretches;
    std::size_t covered = 0;
    Scan(text, [&](std::size_t start, const auto&) {
        // A match that starts before `covered` overlaps the last one and extends its stretch: a
        // second match 2 bytes after the first adds just 2 bytes. One that only touches the last
        // starts a new stretch.
        if (start >= covered)
        {
            stretches.emplace_back();
            covered = start;
        }
        stretches.back() += CString(text.substr(covered, start + kCodeLength - covered));
        covered = start + kCodeLength;
    });
    return stretches;
}

const CodeIndex* EnsureCodeTable()
{
    static std::optional<CodeIndex> table;
    if (!table)
    {
        CStringArray codes;
        for (const CodeTableEntry& entry : host::FetchCodeTable())
            codes.push_back(CString::FromField(entry.code));
        // An empty answer is not kept, so the next call asks the host again. Once filled, the
        // table stays unchanged and the returned pointer remains valid.
        if (!codes.empty())
            table.emplace(std::move(codes));
    }
    return table ? &*table : nullptr;
}
