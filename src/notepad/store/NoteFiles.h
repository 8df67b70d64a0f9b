#pragma once

#include "framework/String.h"

/// How far a deletion came. The list changes first, so files that remain belong to nothing.
enum class Deletion
{
    Refused,
    FilesRemain,
    Done,
};

/// True only when nothing is at `path` for certain, which is more than that it cannot be opened.
bool IsMissing(const CString& path);
/// Both are also true when there was nothing to do.
bool EnsureFolder(const CString& folder);
bool RemoveFile(const CString& path);

/// Deletes everything inside a folder. A junction or link is removed, never entered.
bool DeleteFolderContents(const CString& folder);
/// The same, and the folder itself.
bool DeleteFolder(const CString& folder);

/// Whether the bytes are an RTF document that reaches its last brace. The rich-edit control shows what it can of any
/// other file and reports no error.
bool IsWholeRtf(std::string_view bytes);
