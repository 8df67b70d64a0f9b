#pragma once

#include "IniSection.h"

#include <optional>

/// Where a list is kept: a count, and one key for each entry, numbered from 1.
struct ListKeys
{
    const char* section;
    const char* count;
    const char* stem;
};

/// One of the notepad's INI files, read whole and replaced whole.
///
/// The profile functions do the reading. They do not do the writing, because they rewrite a file in place and do not
/// report a full disk.
class NoteIni
{
public:
    /// A missing file is an empty one. No value for a file that is there and cannot be read.
    static std::optional<NoteIni> Load(const CString& path);

    /// Loads the file, lets `change` work on it, and replaces the file when it has changed.
    template <class Change>
    static bool Update(const CString& path, Change change)
    {
        std::optional<NoteIni> file = Load(path);
        if (!file)
            return false;
        const std::string before = file->Text();
        change(*file);
        return file->Replace(path, before);
    }

    CString GetString(const char* section, const char* key) const;
    int GetInt(const char* section, const char* key) const;
    /// An entry whose key is missing is empty.
    CStringArray GetList(const ListKeys& keys) const;

    /// A section without entries is left out of the file.
    void SetSection(const char* section, std::vector<IniSection::Entry> entries);
    void SetList(const ListKeys& keys, const CStringArray& values);

private:
    struct Section
    {
        CString name;
        std::vector<IniSection::Entry> entries;
    };

    std::span<const IniSection::Entry> EntriesOf(const char* section) const;
    std::string Text() const;
    bool Replace(const CString& path, const std::string& oldText) const;

    std::vector<Section> m_sections;
};
