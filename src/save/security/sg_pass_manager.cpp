/*
 * Fetches a database's password from a file or the key-value store, or makes and stores one on
 * first use. Both public functions derive the key from the database id and hand `GetOrCreate` the
 * stored text and a callback that writes. `GetOrCreate` alone decides between decrypting and
 * creating, so the two places follow the same rules.
 */
#include "save/security/sg_pass_manager.h"

#include "base/composite_format.h"
#include "base/text.h"
#include "engine/platform/key_value_store.h"
#include "save/damaged_data_error.h"
#include "save/security/save_secrets.h"
#include "save/security/sg_aes_encrypt.h"

#include <openssl/rand.h>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security::SgPassManager {
namespace {

constexpr std::string_view characters = "abcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kPasswordLength = 32;

CipherKey GetP(std::string_view databaseId)
{
    return FormatComposite(SaveSecrets::Get().pF, databaseId);
}

std::string RandomDbPass()
{
    // Bytes from here up would favour the first characters.
    constexpr std::size_t kFirstUnfairByte = 256 - 256 % characters.size();
    std::string password;
    while (password.size() < kPasswordLength) {
        unsigned char byte = 0;
        if (RAND_priv_bytes(&byte, 1) != 1)
            throw std::runtime_error("The system's random source is not available");
        // There are 72 characters and 256 % 72 is 40, so bytes 0 to 215 count, three for each
        // character, and 216 to 255 are drawn again.
        if (byte < kFirstUnfairByte)
            password += characters[byte % characters.size()];
    }
    return password;
}

// Catches what decrypts with valid padding but to the wrong content, as can happen under another
// key.
bool IsPassword(std::string_view text)
{
    return text.size() == kPasswordLength && text.find_first_not_of(characters) == std::string_view::npos;
}

std::string GetOrCreate(std::string_view stored, const CipherKey& key,
                        const std::function<void(const std::string&)>& store)
{
    const bool isNew = IsBlank(stored);
    std::string password = isNew ? RandomDbPass() : SGAesEncrypt::DecryptString(stored, key);
    // Storing comes before returning: if it throws, no caller gets a password that would be lost
    // on the next run.
    if (isNew)
        store(SGAesEncrypt::EncryptString(password, key));
    else if (!IsPassword(password))
        throw DamagedDataError("The stored database password is damaged");
    return password;
}

}

std::string GetOrCreateDbPassInFile(const Path& filePath, std::string_view databaseId)
{
    if (filePath.empty())
        throw std::invalid_argument("File path cannot empty!");
    return GetOrCreate(ReadFileIfExists(filePath).value_or(""), GetP(databaseId), [&](const std::string& encrypted) {
        // Needed only for writing, so an existing password is still read from a path without a
        // directory.
        if (!filePath.has_parent_path())
            throw std::invalid_argument("Directory path cannot empty!");
        WriteFileAtomically(filePath, encrypted);
    });
}

std::string GetOrCreateDbPassInPlayerPref(std::string_view databaseId)
{
    const CipherKey key = GetP(databaseId);
    // The entry's name is encrypted too. The lookup works because the fixed vector makes the same
    // id give the same name on each run; a random one would never find the entry again.
    const std::string entry = SGAesEncrypt::EncryptString(FormatComposite("sg.pass_manager.db.{0}", databaseId), key);
    return GetOrCreate(KeyValueStore::GetString(entry), key,
                       [&](const std::string& encrypted) { KeyValueStore::SetString(entry, encrypted); });
}

}
