#pragma once

#include "framework/String.h"

#include <optional>

inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{512} << 20;

/// Empty when the file cannot be opened or read to its end, or is larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const char* path, std::size_t maxBytes = kMaxWholeFileBytes);

/// Writes `bytes` beside `path`, flushes them and renames them into place. Whatever fails, `path` is afterwards
/// whole: in its old form when the answer is false, otherwise in its new one.
bool ReplaceWholeFile(const CString& path, std::string_view bytes);
