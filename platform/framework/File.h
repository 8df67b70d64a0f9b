#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct CFileStatus
{
    DWORD attributes;
    std::uint64_t size;

    bool IsFolder() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
};

/// An open file. Nothing throws: every operation answers whether it worked.
class CFile
{
public:
    enum class Mode
    {
        Read,   ///< an existing file, which others may go on reading and writing
        Create, ///< a new or emptied file
        Append, ///< writes go to the end of the file, which is created when missing
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() { Close(); }

    /// Empty when nothing exists at `path`.
    static std::optional<CFileStatus> GetStatus(const char* path);

    bool Open(const char* path, Mode mode);
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool Close();

    std::optional<std::uint64_t> GetLength() const;
    /// The bytes read: fewer than `size` at the end of the file, empty after an error.
    std::optional<std::size_t> Read(void* buffer, std::size_t size);
    bool Write(std::string_view bytes);
    /// Waits until what was written is on the disk.
    bool Flush();

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};
