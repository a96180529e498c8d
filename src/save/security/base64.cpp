#include "save/security/base64.h"

#include "base/text.h"
#include "save/damaged_data_error.h"

#include <openssl/evp.h>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {
namespace {

/// Returns the library's count of bytes written. It may write a terminator after them, which a string has room for.
int Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view in, std::string& out)
{
    return convert(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(in.data()),
                   static_cast<int>(in.size()));
}

}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    Convert(EVP_EncodeBlock, bytes, text);
    return text;
}

std::string FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return IsBlank({&c, 1}); });
    const std::size_t padding = packed.size() - (packed.find_last_not_of('=') + 1);

    // The library counts the padding as bytes and accepts it anywhere.
    std::string bytes(packed.size() / 4 * 3, '\0');
    const bool wellFormed = packed.size() % 4 == 0 && padding <= 2 && packed.find('=') >= packed.size() - padding;
    if (!wellFormed || Convert(EVP_DecodeBlock, packed, bytes) != std::ssize(bytes))
        throw DamagedDataError("The input is not valid Base64 text");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}
