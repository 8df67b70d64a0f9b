/*
 * Helpers for message boxes, folders, instrument codes, text and dates. They keep no state between
 * calls.
 */
#include "Utilities.h"

#include "framework/Handle.h"
#include "framework/Number.h"
#include "framework/Presses.h"
#include "framework/Time.h"
#include "qvnrun/Records.h"

int QvnMessageBox(HWND owner, const char* text, UINT type, bool useCaption, const char* caption)
{
    framework::PressOpens();
    // The caller's text may die while the box is up.
    const CString ownText = text;
    return MessageBoxA(owner, ownText, useCaption && caption ? caption : "QvnW", type);
}

int ShowNotice(HWND owner, const char* text, UINT type)
{
    return QvnMessageBox(owner, text, type, true, "提示");
}

CString WithSeparator(const CString& folder)
{
    return folder.EndsWith("\\") ? folder : folder + '\\';
}

int CopyFolderFiles(const CString& source, const CString& destination)
{
    WIN32_FIND_DATAA entry;
    const FindHandle search(FindFirstFileA(source + "*.*", &entry));
    if (!search)
        return 0;

    int count = 0;
    do
    {
        // Both halves count: a file of exactly 4 GiB has a low half of 0 but a high half of 1, and
        // is copied.
        const bool empty = entry.nFileSizeHigh == 0 && entry.nFileSizeLow == 0;
        // In a do-while loop `continue` goes to the condition, so the search still moves on to the
        // next entry.
        if (empty || entry.cFileName[0] == '.' || (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        ++count;
        const CString copy = destination + entry.cFileName;
        // An existing copy is overwritten. The copy inherits the source's attributes; resetting
        // them drops read-only, which would make the next copy over it fail.
        if (CopyFileA(source + entry.cFileName, copy, FALSE))
            SetFileAttributesA(copy, FILE_ATTRIBUTE_ARCHIVE);
    } while (FindNextFileA(search, &entry));
    return count;
}

bool IsIndexCode(const char* code, short market)
{
    const CString text = code;
    const int number = LeadingInt(text);
    switch (market)
    {
    case kMarketShenzhen:
        return text.StartsWith("39");
    case kMarketShanghai:
        // Codes that start with 8 are indexes except 888880; the others go by number. So 000300 is
        // an index through 300, and 600000 is not.
        return text.StartsWith("8") ? text != "888880" : number <= 999 || number >= 990000;
    case kMarketBeijing:
        return number >= 899000 && number < 900000;
    default:
        return false;
    }
}

void SplitString(const CString& text, CStringArray& out, const char* separator, bool skipEmpty)
{
    out.clear();
    // `start` may equal the length, so a trailing separator yields a last empty piece: "a,b,"
    // gives "a", "b" and "" unless empty ones are skipped.
    for (int start = 0; !text.IsEmpty() && start <= text.GetLength();)
    {
        const int found = text.Find(separator, start);
        const int end = found < 0 ? text.GetLength() : found;
        if (end > start || !skipEmpty)
            out.emplace_back(text.GetString() + start, end - start);
        start = end + 1;
    }
}

int StringArrayAdd(CStringArray& array, const char* text)
{
    array.emplace_back(text);
    return static_cast<int>(array.size()) - 1;
}

CString FormatIntByWidth(int value, short width)
{
    // 7 gives "007" at width 3 but plain "7" at width 5, since other widths become 0.
    return FormatText("%0*d", width >= 2 && width <= 4 ? width : 0, value);
}

CString FormatFloatByDecimals(double value, short decimals)
{
    return FormatText("%.*f", std::clamp<int>(decimals, 0, 4), value);
}

int GetTodayYmd()
{
    return CTime::Now().GetYmd();
}
