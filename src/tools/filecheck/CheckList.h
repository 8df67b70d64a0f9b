/// The list of expected sums that the file check downloads, and where its address comes from.
#pragma once

#include "framework/String.h"

#include <map>

/// Relative path to its MD5 as hexadecimal text, in byte order of the paths.
using FileSums = std::map<CString, CString>;

/// The first two lines are a header. Every further line is "path|md5"; one without "|", with an empty path or an
/// empty sum is skipped, and of a path listed twice the first line counts.
FileSums ParseCheckList(std::string_view text);

/// Whether a listed path names a file inside the home folder: relative, without a drive, a stream or "..", and still
/// inside once Windows has resolved it.
bool IsInsideFolder(const CString& folder, const CString& relative);

/// The parts of the list's address, as the host's configuration files give them.
struct ListSource
{
    CString base;   ///< host and path, without the scheme
    CString userId; ///< the broker's id, whose characters make the list's number
    CString autoUpdate;
    CString version;
};

/// "http://BASEnumber_Aauto_version.txt", with a "/" after a base that has none.
CString ListAddress(const ListSource& source);

/// 10000 and the sum of the characters, each a signed byte.
long ListNumber(const CString& userId);
