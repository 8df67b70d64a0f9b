#pragma once

#include "framework/String.h"

inline constexpr char kDefaultPartition[] = "默认分区";
/// The row that ends every title list, and stands for a new note that has no name yet.
inline constexpr char kPlaceholderTitle[] = "空标题";

inline constexpr char kPartitionListFile[] = "note.cif";
inline constexpr char kExitStateFile[] = "note.ini";

/// Whether the name can be one file or folder inside the notes root, and comes back from a list file as it went in.
bool IsUsableTitle(const CString& title);
bool IsUsablePartitionName(const CString& name);

/// Compares as the file system does: by character, ignoring case.
bool IsSameName(const CString& first, const CString& second);
/// The index of the first such name, or -1.
int FindName(const CStringArray& names, const CString& name);
/// Whether a damaged list names the files of entry `index` a second time.
bool IsListedTwice(const CStringArray& names, int index);
