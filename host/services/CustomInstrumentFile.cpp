#include "services/CustomInstrumentFile.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr std::string_view kMark = "QVNCUST1";

template <class Item>
void Put(std::string& bytes, const Item* items, std::size_t count = 1)
{
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(Item));
}

template <class Item>
void PutList(std::string& bytes, const std::vector<Item>& list)
{
    const auto count = static_cast<std::uint32_t>(list.size());
    Put(bytes, &count);
    Put(bytes, list.data(), count);
}

template <class Item>
bool Take(std::string_view& bytes, Item* items, std::size_t count = 1)
{
    const std::size_t size = count * sizeof(Item);
    const std::size_t taken = bytes.copy(reinterpret_cast<char*>(items), size);
    bytes.remove_prefix(taken);
    return taken == size;
}

template <class Item>
bool TakeList(std::string_view& bytes, std::vector<Item>& list)
{
    std::uint32_t count = 0;
    if (!Take(bytes, &count) || count > bytes.size() / sizeof(Item))
        return false;
    list.resize(count);
    return Take(bytes, list.data(), count);
}

} // namespace

std::string ToBytes(const CustomInstruments& instruments)
{
    std::string bytes(kMark);
    Put(bytes, &instruments.flags);
    PutList(bytes, instruments.externals);
    PutList(bytes, instruments.delisted);
    PutList(bytes, instruments.indexes);
    for (const auto& basket : instruments.baskets)
        PutList(bytes, basket);
    return bytes;
}

std::optional<CustomInstruments> ParseCustomInstruments(std::string_view bytes)
{
    if (!bytes.starts_with(kMark))
        return std::nullopt;
    bytes.remove_prefix(kMark.size());

    CustomInstruments read;
    if (!Take(bytes, &read.flags) || !TakeList(bytes, read.externals) || !TakeList(bytes, read.delisted) ||
        !TakeList(bytes, read.indexes))
        return std::nullopt;
    read.baskets.resize(read.indexes.size());
    if (!std::ranges::all_of(read.baskets, [&](auto& basket) { return TakeList(bytes, basket); }) || !bytes.empty())
        return std::nullopt;
    return read;
}

} // namespace qvnhost
