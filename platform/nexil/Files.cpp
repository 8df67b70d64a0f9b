/*
 * Reads single settings from INI files and writes a file's MD5 as text. A QvnIni holds only a
 * resolved path: each lookup goes through the Windows profile functions again, and CloseQvnIni
 * must free it. For the digest, GetFileMD5Str lets Md5 take in the file chunk by chunk and then
 * finish.
 */
#include "nexil/Nexil.h"

#include "framework/File.h"

#include <wincrypt.h>

#include <array>
#include <cstdio>
#include <memory>

struct QvnIni
{
    /// Absolute: the profile functions would look for a bare name in the Windows folder.
    char path[MAX_PATH];
};

namespace
{

constexpr DWORD kChunkSize = 256 * 1024;
constexpr DWORD kMaxValueSize = 32 * 1024;

using Digest = std::array<BYTE, 16>;

class Md5
{
public:
    Md5()
    {
        // A failure is not reported here; it shows when hashing or Finish fails for want of a
        // hash.
        if (CryptAcquireContextA(&m_provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
            CryptCreateHash(m_provider, CALG_MD5, 0, 0, &m_hash);
    }

    ~Md5()
    {
        // The hash belongs to the provider and has to go first.
        if (m_hash)
            CryptDestroyHash(m_hash);
        if (m_provider)
            CryptReleaseContext(m_provider, 0);
    }

    // A copy would release the same handles twice.
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    bool Add(CFile& file)
    {
        std::vector<BYTE> chunk(kChunkSize);
        // A read of 0 bytes is the end of the file; an empty optional is a read error and leaves
        // the loop.
        while (const std::optional<std::size_t> size = file.Read(chunk.data(), chunk.size()))
        {
            if (*size == 0)
                return true;
            if (!CryptHashData(m_hash, chunk.data(), static_cast<DWORD>(*size), 0))
                return false;
        }
        return false;
    }

    bool Finish(Digest& digest)
    {
        DWORD size = sizeof digest;
        return CryptGetHashParam(m_hash, HP_HASHVAL, digest.data(), &size, 0);
    }

private:
    HCRYPTPROV m_provider = 0;
    HCRYPTHASH m_hash = 0;
};

} // namespace

QvnIni* OpenQvnIni(const char* path, const char*)
{
    if (!path || !CFile().Open(path, CFile::Mode::Read))
        return nullptr;
    auto ini = std::make_unique<QvnIni>();
    const DWORD length = GetFullPathNameA(path, MAX_PATH, ini->path, nullptr);
    // For a path that does not fit, GetFullPathNameA answers the size it needs, so MAX_PATH or
    // more means that nothing usable was written.
    return length > 0 && length < MAX_PATH ? ini.release() : nullptr;
}

int GetQVNProfileString(const char* section, const char* key, const char* defaultText, char* output, int outputSize,
                        QvnIni* ini)
{
    if (!output || outputSize < 1)
        return 0;
    CString value = defaultText;
    // With a null section or key the profile function would list names instead of reading a value.
    if (ini && section && key)
    {
        std::vector<char> whole(kMaxValueSize);
        GetPrivateProfileStringA(section, key, value, whole.data(), kMaxValueSize, ini->path);
        value = whole.data();
    }
    value.CopyToField(output, outputSize);
    return lstrlenA(output);
}

void CloseQvnIni(QvnIni* ini)
{
    delete ini;
}

int GetFileMD5Str(CString path, char* output)
{
    if (!output)
        return FALSE;
    *output = '\0';
    CFile file;
    Md5 md5;
    Digest digest{};
    // The output is already empty here, so each failure leaves the empty text.
    if (!file.Open(path, CFile::Mode::Read) || !md5.Add(file) || !md5.Finish(digest))
        return FALSE;
    // Each byte gives two digits, 0x0A becoming "0a", and sprintf's count moves the pointer past
    // them; the last call leaves the NUL.
    for (const BYTE byte : digest)
        output += std::sprintf(output, "%02x", byte);
    return TRUE;
}
