#include "ReferenceList.h"

#include "framework/Number.h"
#include "nexil/Nexil.h"

namespace
{
/// A longer line is read in pieces, each as a line of its own.
constexpr std::size_t kMaxLineBytes = 79;
constexpr int kMaxCodeBytes = 6;
constexpr int kMaxNameBytes = 8;

using LineBuffer = char[kMaxLineBytes + 1];

std::string_view TakeLine(std::string_view& file)
{
    const std::string_view piece = gbk::Prefix(file.substr(0, kMaxLineBytes + 1), kMaxLineBytes);
    const std::string_view line = piece.substr(0, piece.find_first_of("\r\n"));
    file.remove_prefix(std::min(line.size() + 1, piece.size()));
    return line;
}

CString FieldOf(const LineBuffer& line, int number)
{
    LineBuffer field{};
    ParseMessageStr(line, field, ',', number);
    return field;
}
} // namespace

std::vector<ReferenceShare> ParseReferenceList(std::string_view file)
{
    std::vector<ReferenceShare> shares;
    while (!file.empty())
    {
        LineBuffer line{};
        TakeLine(file).copy(line, kMaxLineBytes);
        AllTrim(line);
        const CString market = FieldOf(line, 1);
        const CString code = FieldOf(line, 2);
        const CString name = FieldOf(line, 3);
        if (!market.IsEmpty() && !code.IsEmpty() && !name.IsEmpty())
            shares.push_back({code.Left(kMaxCodeBytes), LeadingInt(market) != 0, name.Left(kMaxNameBytes)});
    }
    return shares;
}
