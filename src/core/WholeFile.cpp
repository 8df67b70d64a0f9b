/*
 * Reads a file in one piece, and replaces one by way of a temporary neighbour that is renamed over
 * it.
 */
#include "WholeFile.h"

#include "framework/File.h"

namespace
{
/// In the same folder, so that the rename is one step, and short, so that it fits wherever `path` does.
CString SuccessorPath(const CString& path)
{
    const int separator = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    // Without a separator the index is -1, and the name alone remains. Thread 500 writes
    // "~1f4.tmp"; threads running at the same time have different ids and so different files.
    return path.Left(separator + 1) + FormatText("~%lx.tmp", GetCurrentThreadId());
}

bool WriteToDisk(const char* path, std::string_view bytes)
{
    CFile file;
    // The first failing step ends the chain, so success means written, flushed and closed.
    return file.Open(path, CFile::Mode::Create) && file.Write(bytes) && file.Flush() && file.Close();
}
} // namespace

std::optional<std::string> ReadWholeFile(const char* path, std::size_t maxBytes)
{
    CFile file;
    if (!path || !file.Open(path, CFile::Mode::Read))
        return std::nullopt;
    const std::optional<std::uint64_t> length = file.GetLength();
    if (!length || *length > maxBytes)
        return std::nullopt;
    std::string bytes(*length, '\0');
    // A file that shrank since it was measured counts as a failure, not as text padded with zeros.
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    return bytes;
}

bool ReplaceWholeFile(const CString& path, std::string_view bytes)
{
    const CString successor = SuccessorPath(path);
    if (WriteToDisk(successor, bytes) &&
        MoveFileExA(successor, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(successor);
    return false;
}
