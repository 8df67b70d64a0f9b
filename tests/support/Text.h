/// Between GBK and UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace test
{

std::wstring ToWide(std::string_view text);
std::string ToGbk(std::wstring_view text);

} // namespace test
