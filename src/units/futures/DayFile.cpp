/*
 * Reads a day file whole, up to a size limit, and copies its bytes into records.
 */
#include "DayFile.h"

#include "WholeFile.h"

#include <cstring>

namespace
{
/// Thousands of years of records.
constexpr std::size_t kMaxDayFileBytes = std::size_t{64} << 20;
} // namespace

std::vector<DayFileRecord> ReadDayFile(int market, const CString& code)
{
    if (code.FindOneOf("\\/:") >= 0)
        return {};
    const std::optional<std::string> bytes =
        ReadWholeFile(FormatText(kDayFilePathFormat, market, code.GetString()), kMaxDayFileBytes);
    if (!bytes || bytes->size() < sizeof(DayFileRecord))
        return {};

    // The division drops an incomplete record at the end: bytes for two and a half records give
    // two. The bytes are copied rather than cast, since the string's buffer need not be aligned
    // for a record.
    std::vector<DayFileRecord> records(bytes->size() / sizeof(DayFileRecord));
    std::memcpy(records.data(), bytes->data(), records.size() * sizeof(DayFileRecord));
    std::erase_if(records, [](const DayFileRecord& record) { return record.date == 0; });
    return records;
}
