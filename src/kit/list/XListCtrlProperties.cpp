#include "Utilities.h"
#include "list/XListCtrl.h"

namespace
{
constexpr const char* kRowType = "nrowttype";
constexpr const char* kSixNumbers = "nwtsj";
constexpr const char* kTime = "mdtime";
constexpr const char* kMoneyAtIndex = "gpMoney_%d";
constexpr const char* kNumberAtIndex = "gpNum_%d";

/// In the order in which they are stored.
constexpr WORD SYSTEMTIME::*kTimeFields[] = {&SYSTEMTIME::wYear,         &SYSTEMTIME::wMonth,    &SYSTEMTIME::wDay,
                                             &SYSTEMTIME::wHour,         &SYSTEMTIME::wMinute,   &SYSTEMTIME::wSecond,
                                             &SYSTEMTIME::wMilliseconds, &SYSTEMTIME::wDayOfWeek};

CString JoinNumbers(std::span<const int> numbers)
{
    CString text;
    for (const int number : numbers)
        text += FormatText(text.IsEmpty() ? "%d" : ",%d", number);
    return text;
}

std::string OrderKey(const CString& realzjzh, const CString& wtbh, const CString& gddm)
{
    return std::string((realzjzh + wtbh + gddm).View());
}

/// 0 for a key that the index does not have.
template <class Key>
RowId Lookup(const std::unordered_map<Key, RowId>& index, const Key& key)
{
    const auto found = index.find(key);
    return found == index.end() ? 0 : found->second;
}

/// The entry stays if another row has taken the key over.
template <class Key>
void Remove(std::unordered_map<Key, RowId>& index, const Key& key, RowId row)
{
    if (Lookup(index, key) == row)
        index.erase(key);
}

template <class Map>
void Restart(Map& map, unsigned size)
{
    map.clear();
    map.reserve(size);
}
} // namespace

CString CXListCtrl::PropertyKey(RowId row, const char* name)
{
    return std::to_string(row) + '_' + name;
}

void CXListCtrl::SetProperty(const CString& key, const CString& value)
{
    m_properties[key.GetString()] = value;
}

bool CXListCtrl::LookupProperty(const CString& key, CString& value) const
{
    const auto found = m_properties.find(key.GetString());
    if (found == m_properties.end())
        return false;
    value = found->second;
    return true;
}

void CXListCtrl::InitPropertyTable(unsigned size)
{
    Restart(m_properties, size);
}

CString CXListCtrl::GetItemProperty(int item, const char* name) const
{
    CString value;
    if (const ListRow* const row = FindRow(item))
        LookupProperty(PropertyKey(row->id, name), value);
    return value;
}

void CXListCtrl::SetItemProperty(int item, const char* name, const CString& value)
{
    if (const ListRow* const row = FindRow(item))
        SetProperty(PropertyKey(row->id, name), value);
}

std::vector<int> CXListCtrl::GetItemNumbers(int item, const char* name) const
{
    CStringArray fields;
    SplitString(GetItemProperty(item, name), fields, ",", false);
    std::vector<int> numbers(fields.size());
    std::ranges::transform(fields, numbers.begin(), LeadingInt);
    return numbers;
}

int CXListCtrl::GetNrowttype(int item) const
{
    return FromPropertyText(GetItemProperty(item, kRowType), 0);
}

void CXListCtrl::SetNrowttype(int item, bool spanning, int value)
{
    Write(FindRow(item), &ListRow::spanning, spanning);
    SetItemProperty(item, kRowType, ToPropertyText(value));
}

INT_PTR CXListCtrl::GetPclientinfo(int item) const
{
    return FromPropertyText<INT_PTR>(GetItemProperty(item, "pclientinfo"), 0);
}

double CXListCtrl::GetGpMoney(int item, int index) const
{
    return FromPropertyText(GetItemProperty(item, FormatText(kMoneyAtIndex, index)), 0.0);
}

void CXListCtrl::SetGpMoney(int item, double value, int index)
{
    SetItemProperty(item, FormatText(kMoneyAtIndex, index), ToPropertyText(value));
}

int CXListCtrl::GetGpNum(int item, int index) const
{
    return FromPropertyText(GetItemProperty(item, FormatText(kNumberAtIndex, index)), 0);
}

void CXListCtrl::SetGpNum(int item, int value, int index)
{
    SetItemProperty(item, FormatText(kNumberAtIndex, index), ToPropertyText(value));
}

bool CXListCtrl::GetNwtsj(int item, std::span<int, 6> values) const
{
    const std::vector<int> numbers = GetItemNumbers(item, kSixNumbers);
    std::copy_n(numbers.begin(), std::min(numbers.size(), values.size()), values.begin());
    return FindRow(item) != nullptr;
}

void CXListCtrl::SetNwtsj(int item, std::span<const int, 6> values)
{
    SetItemProperty(item, kSixNumbers, JoinNumbers(values));
}

bool CXListCtrl::GetMdtime(int item, SYSTEMTIME& time) const
{
    const std::vector<int> numbers = GetItemNumbers(item, kTime);
    for (std::size_t i = 0; i < std::min(numbers.size(), std::size(kTimeFields)); ++i)
        time.*kTimeFields[i] = static_cast<WORD>(numbers[i]);
    return FindRow(item) != nullptr;
}

void CXListCtrl::SetMdtime(int item, const SYSTEMTIME& time)
{
    std::vector<int> numbers;
    for (const auto field : kTimeFields)
        numbers.push_back(time.*field);
    SetItemProperty(item, kTime, JoinNumbers(numbers));
}

void CXListCtrl::EnableKeyIndex(unsigned size)
{
    Restart(m_keyIndex, size);
}

void CXListCtrl::SetItemKey(int item, int key)
{
    ListRow* const row = FindRow(item);
    if (!row)
        return;
    row->cachedPosition = item;
    row->key = key;
    m_keyIndex[key] = row->id;
}

int CXListCtrl::FindItemByKey(int key)
{
    const ListRow* const row = RowWithId(Lookup(m_keyIndex, key));
    return row && row->key == key ? PositionOf(*row) : -1;
}

void CXListCtrl::EnableOrderIndex(unsigned size)
{
    Restart(m_orderIndex, size);
}

void CXListCtrl::SetOrderKeys(int item, const CString& realzjzh, const CString& wtbh, const CString& gddm)
{
    ListRow* const row = FindRow(item);
    if (!row)
        return;
    row->cachedPosition = item;
    m_orderIndex[OrderKey(realzjzh, wtbh, gddm)] = row->id;
    SetRealZjzh(item, realzjzh);
    SetWtbh(item, wtbh);
    SetGddm(item, gddm);
}

int CXListCtrl::FindItemByOrder(const CString& realzjzh, const CString& wtbh, const CString& gddm)
{
    const ListRow* const row = RowWithId(Lookup(m_orderIndex, OrderKey(realzjzh, wtbh, gddm)));
    const int item = row ? PositionOf(*row) : -1;
    // Different triples can join to the same key.
    return GetRealZjzh(item) == realzjzh && GetWtbh(item) == wtbh && GetGddm(item) == gddm ? item : -1;
}

void CXListCtrl::RemoveFromIndexes(int item, const ListRow& row)
{
    Remove(m_keyIndex, row.key, row.id);
    if (!m_orderIndex.empty())
        Remove(m_orderIndex, OrderKey(GetRealZjzh(item), GetWtbh(item), GetGddm(item)), row.id);
}

int CXListCtrl::PositionOf(const ListRow& row)
{
    if (GetItemData(row.cachedPosition) != row.id)
        RefreshPositions();
    return row.cachedPosition;
}

void CXListCtrl::RefreshPositions()
{
    for (int item = 0, count = GetItemCount(); item < count; ++item)
        Write(FindRow(item), &ListRow::cachedPosition, item);
}
