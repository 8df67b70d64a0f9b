#include "services/CustomInstrumentStore.h"

#include "services/CustomInstrumentSamples.h"
#include "services/Text.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace qvnhost
{
namespace
{

constexpr std::size_t kMaxRecords = 600;
constexpr std::uint32_t kCalculated = 1;

enum SortChoice
{
    kNoSort,
    kSortByCode,
    kSortByName,
};

template <class Record>
bool Has(const std::vector<Record>& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

template <class Record>
int Count(const std::vector<Record>& list)
{
    return static_cast<int>(list.size());
}

template <class Record>
int HandOut(std::vector<Record>& list, const ServiceCall& call)
{
    // The library may use the array until it asks again, so no addition must move it.
    list.reserve(kMaxRecords);
    if (call.out)
        *static_cast<Record**>(call.out) = list.data();
    return Count(list);
}

template <class Record>
bool Add(std::vector<Record>& list, const ServiceCall& call)
{
    if (!call.in || list.size() >= kMaxRecords)
        return false;
    list.push_back(*static_cast<const Record*>(call.in));
    return true;
}

template <class Record>
bool Modify(std::vector<Record>& list, const ServiceCall& call)
{
    if (!call.in || !Has(list, call.arg))
        return false;
    list[call.arg] = *static_cast<const Record*>(call.in);
    return true;
}

template <class Record>
bool Delete(std::vector<Record>& list, int index)
{
    if (!Has(list, index))
        return false;
    list.erase(list.begin() + index);
    return true;
}

/// The call's input is a code, or a record that starts with one.
template <class Record>
bool CodeExists(const std::vector<Record>& list, const ServiceCall& call)
{
    for (int index = 0; call.in && index < Count(list); ++index)
    {
        if (index != call.arg && FieldText(list[index].code) == static_cast<const char*>(call.in))
            return true;
    }
    return false;
}

std::vector<LocalIndexStock> BasketOf(const ServiceCall& call, int count)
{
    const auto* stocks = static_cast<const LocalIndexStock*>(call.out);
    return stocks && count > 0 ? std::vector(stocks, stocks + count) : std::vector<LocalIndexStock>();
}

} // namespace

CustomInstrumentStore::CustomInstrumentStore(Services& services) : m_services(services)
{
    services.Handle(HostServiceRequest::CustomInstruments, std::bind_front(&CustomInstrumentStore::Answer, this));
}

void CustomInstrumentStore::Start()
{
    const std::string& user = m_services.Folder().user;
    const std::string path = FilePath();
    SeedFile(user + "hq_cache\\pttab.dat", SampleDelistedShares());
    SeedFile(path, ToBytes(SampleCustomInstruments(user + "import\\")));

    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (std::optional<CustomInstruments> saved = ParseCustomInstruments(bytes))
        m_contents = std::move(*saved);
    else
        SaveFile(path + ".damaged", bytes);
}

int CustomInstrumentStore::Answer(const ServiceCall& call)
{
    using enum LocalInstrumentOp;
    auto& [flags, externals, delisted, indexes, baskets] = m_contents;
    // clang-format off
    switch (static_cast<LocalInstrumentOp>(call.sub))
    {
    case ExternCount:           return Count(externals);
    case ExternAdd:             return Saved(Add(externals, call));
    case ExternList:            return HandOut(externals, call);
    case ExternModify:          return Saved(Modify(externals, call));
    case ExternDelete:          return Saved(Delete(externals, call.arg));
    case ExternCodeExists:      return CodeExists(externals, call);

    case IndexCount:            return Count(indexes);
    case IndexAdd:              return AddIndex(call);
    case IndexList:             return HandOut(indexes, call);
    case IndexModify:           return ModifyIndex(call);
    case IndexDelete:           return DeleteIndex(call.arg);
    case IndexCodeExists:       return CodeExists(indexes, call);
    case IndexConstituents:     return HandOutBasket(call);

    case DelistedCount:         return Count(delisted);
    case DelistedAdd:           return Saved(Add(delisted, call));
    case DelistedList:          return HandOut(delisted, call);
    case DelistedModify:        return Saved(Modify(delisted, call));
    case DelistedDelete:        return Saved(Delete(delisted, call.arg));
    case DelistedCodeExists:    return CodeExists(delisted, call);

    case ImportExternData:      return Import(call.arg);
    case RecomputeIndexes:      return Recompute(call.arg != 0);
    case ChooseConstituentSort: return ChooseSort();

    case GetAutoCalc:           return flags.autoCalc;
    case SetAutoCalc:           return SetFlag(flags.autoCalc, call.arg);
    case GetIndexCloseLine:     return flags.indexCloseLine;
    case SetIndexCloseLine:     return SetFlag(flags.indexCloseLine, call.arg);
    case GetExternCloseLine:    return flags.externCloseLine;
    case SetExternCloseLine:    return SetFlag(flags.externCloseLine, call.arg);

    // No window of this host shows custom instruments, and it has no fonts to offer.
    case AfterEdit:
    case AfterChange:
    case Refresh:
    case GetFonts:              break;
    }
    // clang-format on
    return 0;
}

int CustomInstrumentStore::AddIndex(const ServiceCall& call)
{
    if (!Add(m_contents.indexes, call))
        return 0;
    m_contents.baskets.push_back(BasketOf(call, call.arg));
    return Saved(true);
}

int CustomInstrumentStore::ModifyIndex(const ServiceCall& call)
{
    if (!call.size || !Modify(m_contents.indexes, call))
        return 0;
    m_contents.baskets[call.arg] = BasketOf(call, *call.size);
    return Saved(true);
}

int CustomInstrumentStore::DeleteIndex(int index)
{
    return Saved(Delete(m_contents.indexes, index) && Delete(m_contents.baskets, index));
}

int CustomInstrumentStore::HandOutBasket(const ServiceCall& call) const
{
    if (!call.out || !Has(m_contents.baskets, call.arg))
        return 0;
    const std::vector<LocalIndexStock>& basket = m_contents.baskets[call.arg];
    auto* const copy = static_cast<LocalIndexStock*>(std::malloc(basket.size() * sizeof(LocalIndexStock)));
    if (!copy)
        return 0;
    std::ranges::copy(basket, copy);
    *static_cast<LocalIndexStockList*>(call.out) = {copy, Count(basket), Count(basket)};
    return 1;
}

int CustomInstrumentStore::Import(int index)
{
    if (!Has(m_contents.externals, index))
        return 0;
    m_services.Ui().ShowStatus("请求导入外部品种：" + FieldText(m_contents.externals[index].path));
    return 1;
}

int CustomInstrumentStore::Recompute(bool all)
{
    int count = 0;
    for (LocalIndexRecord& index : m_contents.indexes)
    {
        count += all || index.state == 0;
        index.state = kCalculated;
    }
    m_services.Ui().ShowStatus(Format("请求计算组合品种：%d 个", count));
    return Saved(count > 0);
}

int CustomInstrumentStore::ChooseSort()
{
    const std::optional<bool> byCode = m_services.Ui().AskYesOrNo("按代码排序请选[是]，按名称排序请选[否]。");
    if (!byCode)
        return kNoSort;
    return *byCode ? kSortByCode : kSortByName;
}

int CustomInstrumentStore::SetFlag(std::int32_t& flag, int value)
{
    return Saved(std::exchange(flag, value) != value);
}

int CustomInstrumentStore::Saved(bool changed) const
{
    if (changed)
        SaveFile(FilePath(), ToBytes(m_contents));
    return changed;
}

std::string CustomInstrumentStore::FilePath() const
{
    return m_services.Folder().user + "custom_instruments.dat";
}

} // namespace qvnhost
