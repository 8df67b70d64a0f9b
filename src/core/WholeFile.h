#pragma once

#include "framework/String.h"

#include <optional>

inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{512} << 20;

/// Empty when the file cannot be opened or read to its end, or is larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const char* path, std::size_t maxBytes = kMaxWholeFileBytes);

/// The text up to and with its first line feed, or all of it when it has none.
constexpr std::string_view FirstLine(std::string_view text)
{
    const std::size_t end = text.find('\n');
    return end == std::string_view::npos ? text : text.substr(0, end + 1);
}

/// Writes `bytes` beside `path`, flushes them and renames them into place. Whatever fails, `path` is afterwards
/// whole: in its old form when the answer is false, otherwise in its new one.
bool ReplaceWholeFile(const CString& path, std::string_view bytes);
