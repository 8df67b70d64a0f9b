#pragma once

#include "HostBridge.h"

#include <set>
#include <span>

inline constexpr float kDefaultWeight = 1.0f;
inline constexpr float kMinWeight = 0.00009f;

bool IsUsableWeight(float weight);
/// As the user sees it: with two decimals, which may be fewer than it has.
CString FormatWeight(float weight);
/// The plain decimal number that the text starts with (no exponent, hexadecimal or "inf"), or 0. Not finite when no
/// float can hold it.
float ReadWeight(const char* text);

Instrument InstrumentOf(const LocalIndexStock& stock);

/// The constituents of a local index, in their order.
class Basket
{
public:
    enum class SortKey
    {
        Code,
        Name,
    };

    /// The most that an index record can count.
    static constexpr int kMaxCount = host::store::kMaxConstituents;

    /// The constituents of the index at `index` of the host's list.
    static Basket FetchOfIndex(int index);

    int Count() const { return static_cast<int>(m_stocks.size()); }
    std::span<const LocalIndexStock> Stocks() const { return m_stocks; }

    /// Appends the instrument, with as much of its code as an entry holds. False when it is a constituent already.
    bool Add(const Instrument& instrument, float weight = kDefaultWeight);
    /// Appends those that are new and no local index. Answers whether share-capital weighting may fail for a pick.
    bool AddPicks(std::span<const Instrument> picks);
    void Remove(int index);
    void SetWeight(int index, float weight) { m_stocks.at(index).weight = weight; }
    /// Byte by byte. Instruments that the host does not know go last, in the order they had.
    void Sort(SortKey key);

private:
    std::vector<LocalIndexStock> m_stocks;
    /// The host may have stored an instrument twice.
    std::multiset<Instrument> m_members;
};
