#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The Blowfish block cipher in electronic-codebook mode: 8-byte blocks, each of two big-endian 32-bit halves, under a
/// key of 1 to 56 bytes. Nothing in the library encrypts with it yet.
class Blowfish
{
public:
    static constexpr std::size_t kBlockSize = 8;
    static constexpr std::size_t kMaxKeySize = 56;

    /// A key longer than kMaxKeySize is cut to it; an empty key is taken as one zero byte.
    explicit Blowfish(std::span<const std::uint8_t> key);

    void EncryptBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecryptBlock(std::uint32_t& left, std::uint32_t& right) const;

    /// Each works in place on whole blocks; false, changing nothing, when the size is not a multiple of kBlockSize.
    bool Encrypt(std::span<std::uint8_t> data) const;
    bool Decrypt(std::span<std::uint8_t> data) const;

private:
    static constexpr int kRounds = 16;

    std::uint32_t Round(std::uint32_t half) const;

    std::array<std::uint32_t, kRounds + 2> m_p{};
    std::array<std::array<std::uint32_t, 256>, 4> m_s{};
};
