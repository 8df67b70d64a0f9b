#include "store/NoteIni.h"

#include "WholeFile.h"
#include "framework/File.h"
#include "framework/Number.h"
#include "store/NoteFiles.h"

#include <cstring>

namespace
{
constexpr std::uint64_t kMaxFileBytes = 16 << 20;
/// How far a damaged count may exceed the keys that are there.
constexpr int kMaxMissingEntries = 100;
} // namespace

std::optional<NoteIni> NoteIni::Load(const CString& path)
{
    // To the profile functions a locked file looks empty. While it is open here, nobody can lock it.
    CFile held;
    if (!held.Open(path, CFile::Mode::Read))
        return IsMissing(path) ? std::optional(NoteIni()) : std::nullopt;
    const std::optional<std::uint64_t> length = held.GetLength();
    if (!length || *length > kMaxFileBytes)
        return std::nullopt;

    constexpr std::size_t kTerminators = 4;
    std::string names(*length + kTerminators, '\0');
    GetPrivateProfileSectionNamesA(names.data(), static_cast<DWORD>(names.size() - 1), path);

    NoteIni file;
    for (const char* name = names.c_str(); *name; name += std::strlen(name) + 1)
        file.m_sections.push_back({name, IniSection(path, name).GetAll()});
    return file;
}

std::span<const IniSection::Entry> NoteIni::EntriesOf(const char* section) const
{
    for (const auto& [name, entries] : m_sections)
    {
        if (name == section)
            return entries;
    }
    return {};
}

CString NoteIni::GetString(const char* section, const char* key) const
{
    for (const auto& [name, value] : EntriesOf(section))
    {
        if (name == key)
            return value;
    }
    return {};
}

int NoteIni::GetInt(const char* section, const char* key) const
{
    return LeadingInt(GetString(section, key));
}

CStringArray NoteIni::GetList(const ListKeys& keys) const
{
    const auto entries = EntriesOf(keys.section);
    const int most = static_cast<int>(entries.size()) + kMaxMissingEntries;
    CStringArray values(std::clamp(GetInt(keys.section, keys.count), 0, most));
    for (const auto& [key, value] : entries)
    {
        if (!key.StartsWith(keys.stem))
            continue;
        const int number = ParseInt(key.View().substr(std::strlen(keys.stem))).value_or(0);
        if (number >= 1 && number <= std::ssize(values) && values[number - 1].IsEmpty())
            values[number - 1] = value;
    }
    return values;
}

void NoteIni::SetSection(const char* section, std::vector<IniSection::Entry> entries)
{
    const auto found = std::ranges::find(m_sections, CString(section), &Section::name);
    if (found == m_sections.end())
        m_sections.push_back({section, std::move(entries)});
    else
        found->entries = std::move(entries);
}

void NoteIni::SetList(const ListKeys& keys, const CStringArray& values)
{
    std::vector<IniSection::Entry> entries;
    if (!values.empty())
        entries.emplace_back(keys.count, std::to_string(values.size()));
    for (const CString& value : values)
        entries.emplace_back(keys.stem + std::to_string(entries.size()), value);
    SetSection(keys.section, std::move(entries));
}

std::string NoteIni::Text() const
{
    std::string text;
    for (const auto& [name, entries] : m_sections)
    {
        if (!entries.empty())
            text.append("[").append(name.View()).append("]\r\n");
        for (const auto& [key, value] : entries)
            text.append(key.View()).append("=").append(value.View()).append("\r\n");
    }
    return text;
}

bool NoteIni::Replace(const CString& path, const std::string& oldText) const
{
    const std::string text = Text();
    return text == oldText || ReplaceWholeFile(path, text);
}
