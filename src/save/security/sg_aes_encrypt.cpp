/*
 * Encrypts and decrypts save data held in byte strings, through OpenSSL. The text, Base64 and
 * integer variants only convert their argument or result; the cipher work goes through
 * `EncryptBytes` and `DecryptBytes` into `PerformCryptography`. That runs init, update and final
 * on a context of its own, so calls share no cipher state. The key arrives already brought to 32
 * bytes by `CipherKey`, and the vector is taken from `SaveSecrets` on each run.
 */
#include "save/security/sg_aes_encrypt.h"

#include "base/utf8.h"
#include "save/damaged_data_error.h"
#include "save/security/base64.h"
#include "save/security/save_secrets.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr int kIntBytes = 4;
constexpr const char* kEmptyKeyMessage = "Key cannot null or empty";

enum Direction { kDecrypt = 0, kEncrypt = 1 };

// Works on code points, not bytes, so a character outside ASCII takes one place however long its
// UTF-8 is: "añb" fitted to 16 gives "a?b" and 13 spaces. Changing this changes the keys and the
// vector, and existing saves would no longer open.
std::string FitToAscii(std::string_view text, std::size_t length)
{
    std::string fitted;
    for (const char32_t codePoint : DecodeUtf8(text))
        fitted += codePoint < 0x80 ? static_cast<char>(codePoint) : '?';
    fitted.resize(length, ' ');
    return fitted;
}

const unsigned char* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string PerformCryptography(std::string_view data, const CipherKey& key, Direction direction)
{
    const std::string iv = SGAesEncrypt::GetIV();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block, so the buffer has one to spare: 16 bytes of plain text
    // encrypt to 32.
    std::string result(data.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(result.data());
    int length = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.bytes().data(), Unsigned(iv), direction) ||
        !EVP_CipherUpdate(context.get(), out, &length, Unsigned(data), static_cast<int>(data.size())))
        throw std::runtime_error("The cipher is not available");

    int lastLength = 0;
    // The last block comes out here, and when decrypting its padding is checked. A wrong key can
    // by chance leave valid padding, so success does not prove the key right.
    if (!EVP_CipherFinal_ex(context.get(), out + length, &lastLength)) {
        // OpenSSL queues errors per thread; a leftover one could be taken for the failure of a
        // later call.
        ERR_clear_error();
        throw DamagedDataError("The data does not decrypt: its length or padding is wrong");
    }
    // Cuts the spare room: 20 plain bytes give 16 from the update and 16 from the final step, so
    // 32 of the 36 remain.
    result.resize(length + lastLength);
    return result;
}

}

CipherKey::CipherKey(std::string_view text)
{
    // Without this check an empty text would pass as a key of 32 spaces.
    if (text.empty())
        throw std::invalid_argument(kEmptyKeyMessage);
    std::ranges::copy(FitToAscii(text, kSize), key.begin());
}

CipherKey::CipherKey(std::span<const std::uint8_t> keyBytes)
{
    if (keyBytes.size() != kSize)
        throw std::invalid_argument(keyBytes.empty() ? kEmptyKeyMessage : "Key must have a length of 32");
    std::ranges::copy(keyBytes, key.begin());
}

namespace SGAesEncrypt {

std::string GetIV()
{
    const std::string& text = SaveSecrets::Get().m_defaultIV;
    if (text.empty())
        throw std::invalid_argument("Default IV không được để trống");
    return FitToAscii(text, kBlockSize);
}

std::string EncryptBytes(std::string_view plainBytes, const CipherKey& key)
{
    return PerformCryptography(plainBytes, key, kEncrypt);
}

std::string DecryptBytes(std::string_view cipherBytes, const CipherKey& key)
{
    // Encryption yields at least one block, so empty input cannot be its output.
    if (cipherBytes.empty())
        throw std::invalid_argument("CipherBytes null!");
    return PerformCryptography(cipherBytes, key, kDecrypt);
}

std::string EncryptStringToBytes(std::string_view plainText, const CipherKey& key)
{
    // `EncryptBytes` would turn an empty text into a block of padding.
    return plainText.empty() ? "" : EncryptBytes(plainText, key);
}

std::string DecryptBytesToString(std::string_view cipherBytes, const CipherKey& key)
{
    return cipherBytes.empty() ? "" : DecryptBytes(cipherBytes, key);
}

std::string EncryptString(std::string_view plainText, const CipherKey& key)
{
    return ToBase64(EncryptStringToBytes(plainText, key));
}

std::string DecryptString(std::string_view cipherText, const CipherKey& key)
{
    return cipherText.empty() ? "" : DecryptBytes(FromBase64(cipherText), key);
}

std::string EncryptInt(std::int32_t plainValue, const CipherKey& key)
{
    std::string bytes;
    // 258 becomes the bytes 2, 1, 0, 0, whatever the byte order of the machine.
    for (int index = 0; index < kIntBytes; ++index)
        bytes += static_cast<char>(plainValue >> 8 * index);
    return EncryptBytes(bytes, key);
}

std::int32_t DecryptInt(std::string_view cipherBytes, const CipherKey& key)
{
    const std::string bytes = DecryptBytes(cipherBytes, key);
    if (bytes.size() < kIntBytes)
        throw DamagedDataError("The data is too short for an integer");
    std::uint32_t value = 0;
    // Reading through `Unsigned` keeps a byte such as 0xFE at 254 rather than -2, whose sign bits
    // would spill over the higher bytes.
    for (int index = 0; index < kIntBytes; ++index)
        value |= std::uint32_t{Unsigned(bytes)[index]} << 8 * index;
    return static_cast<std::int32_t>(value);
}

}

}
