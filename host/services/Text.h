#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qvnhost
{

/// Fills a record's text field: cut between characters, terminated, and padded with zeros.
void SetField(std::span<char> field, std::string_view text);

/// The text of a record's field, which need not be terminated.
std::string FieldText(std::span<const char> field);

[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

} // namespace qvnhost
