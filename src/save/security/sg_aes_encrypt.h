#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {

/// A 256-bit key. A bad one throws `std::invalid_argument`.
class CipherKey {
public:
    static constexpr std::size_t kSize = 32;

    /// A text is padded with spaces or cut to 32 characters; one outside ASCII counts as '?'.
    CipherKey(std::string_view text);
    CipherKey(const std::string& text) : CipherKey(std::string_view(text)) {}
    CipherKey(const char* text) : CipherKey(std::string_view(text)) {}
    /// Exactly 32 bytes.
    CipherKey(std::span<const std::uint8_t> keyBytes);

    const std::array<std::uint8_t, kSize>& bytes() const { return key; }

private:
    std::array<std::uint8_t, kSize> key{};
};

/// The save's cipher: AES-256-CBC with PKCS#7 padding and one fixed vector, usable from any thread.
/// Bytes travel in strings. What does not decrypt throws `DamagedDataError`.
namespace SGAesEncrypt {

/// The setting `save.iv`, fitted to 16 bytes as a key text is to 32.
std::string GetIV();
inline CipherKey GetKeyBytes(std::string_view key)
{
    return key;
}

std::string EncryptBytes(std::string_view plainBytes, const CipherKey& key);
std::string DecryptBytes(std::string_view cipherBytes, const CipherKey& key);

/// As the two above, except that nothing stays nothing.
std::string EncryptStringToBytes(std::string_view plainText, const CipherKey& key);
std::string DecryptBytesToString(std::string_view cipherBytes, const CipherKey& key);

/// The same, with the ciphertext in Base64.
std::string EncryptString(std::string_view plainText, const CipherKey& key);
std::string DecryptString(std::string_view cipherText, const CipherKey& key);

/// Four bytes, the lowest first.
std::string EncryptInt(std::int32_t plainValue, const CipherKey& key);
std::int32_t DecryptInt(std::string_view cipherBytes, const CipherKey& key);

}

}
