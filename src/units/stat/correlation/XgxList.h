#pragma once

#include "Instrument.h"
#include "correlation/Correlation.h"

#include <array>

/// The X list gives the matrix its columns, and the Y list its rows.
enum XgxAxis
{
    kColumnAxis,
    kRowAxis
};
inline constexpr std::array kXgxAxes{kColumnAxis, kRowAxis};

struct XgxEntry
{
    Instrument instrument;
    CString name = instrument.code; ///< until the host gives a better one
    CloseSeries series{};
};

enum class XgxMove
{
    Back,
    ToFront,
    Forward,
    ToEnd
};

/// The instruments of one axis. Edits ignore an index that names no entry.
class XgxList
{
public:
    static constexpr int kCapacity = 50;

    int Count() const { return static_cast<int>(m_entries.size()); }
    int Room() const { return kCapacity - Count(); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Markets are not compared. -1 when no entry has the code.
    int IndexOf(const CString& code) const;
    bool Contains(const CString& code) const { return IndexOf(code) >= 0; }

    const XgxEntry& operator[](int index) const { return m_entries[index]; }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::vector<const CloseSeries*> Series() const;

    /// Does nothing when the list is full.
    void Append(XgxEntry entry);
    void Replace(int index, XgxEntry entry);
    /// Both tell whether the list changed.
    bool Remove(int index);
    bool Move(int index, XgxMove move);

private:
    std::vector<XgxEntry> m_entries;
};

/// By `XgxAxis`.
using XgxLists = std::array<XgxList, 2>;
