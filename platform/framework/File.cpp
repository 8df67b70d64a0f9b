#include "framework/File.h"

#include <utility>

std::optional<CFileStatus> CFile::GetStatus(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return std::nullopt;
    return CFileStatus{data.dwFileAttributes, std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow};
}

bool CFile::Open(const char* path, Mode mode)
{
    const auto open = [path](DWORD access, DWORD sharing, DWORD disposition) {
        return CreateFileA(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    Close();
    switch (mode)
    {
    case Mode::Read:
        m_handle = open(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
        break;
    case Mode::Create:
        m_handle = open(GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
        break;
    case Mode::Append:
        m_handle = open(FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
        break;
    }
    return IsOpen();
}

bool CFile::Close()
{
    return !IsOpen() || CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
}

std::optional<std::uint64_t> CFile::GetLength() const
{
    LARGE_INTEGER length;
    if (!GetFileSizeEx(m_handle, &length))
        return std::nullopt;
    return length.QuadPart;
}

std::optional<std::size_t> CFile::Read(void* buffer, std::size_t size)
{
    DWORD done = 0;
    if (size > MAXDWORD || !ReadFile(m_handle, buffer, static_cast<DWORD>(size), &done, nullptr))
        return std::nullopt;
    return done;
}

bool CFile::Write(std::string_view bytes)
{
    DWORD done = 0;
    return WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
}

bool CFile::Flush()
{
    return FlushFileBuffers(m_handle);
}
