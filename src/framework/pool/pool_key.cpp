/*
 * Builds, compares and names pool keys; text is lowered on construction, so "Enemy" and "ENEMY"
 * give equal keys.
 */
#include "framework/pool/pool_key.h"

#include "base/text.h"

namespace bonko::inline Vorlan::inline PoolSystem {

PoolKey::PoolKey(std::string_view text) : kind(&typeid(std::string)), text(ToLower(text)) {}

bool PoolKey::operator==(const PoolKey& other) const
{
    // Kinds are compared by value, since one type may have several type_info objects. If either is
    // null, the keys match only when both are.
    return number == other.number && text == other.text &&
           (kind && other.kind ? *kind == *other.kind : kind == other.kind);
}

std::string PoolKey::ToString() const
{
    // Once the template is gone, its key falls back to the number.
    if (const auto model = recipe.lock())
        return model->name;
    return kind && *kind != typeid(std::string) ? std::to_string(number) : text;
}

}
