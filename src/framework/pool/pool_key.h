#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/prefab.h"

namespace bonko::inline Vorlan::inline PoolSystem {

/// For a game that wants to number its pools; this one keys each by its template.
enum class PoolID {};

/// What a pool is registered under: a template, a text in any letter case, or a value of any enumeration.
class PoolKey {
public:
    /// No id at all.
    PoolKey() = default;
    PoolKey(std::string_view text);
    PoolKey(const std::string& text) : PoolKey(std::string_view(text)) {}
    PoolKey(const char* text) : PoolKey(std::string_view(text)) {}
    template <class T>
    PoolKey(const Prefab<T>& model)
        : kind(model ? &typeid(PrefabRecipe) : nullptr), number(static_cast<std::int64_t>(model.id())),
          recipe(model.recipe())
    {}
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    PoolKey(Enum value) : kind(&typeid(Enum)), number(static_cast<std::int64_t>(value))
    {}

    explicit operator bool() const { return kind != nullptr; }
    bool operator==(const PoolKey& other) const;
    std::string ToString() const;

private:
    const std::type_info* kind = nullptr;
    std::int64_t number = 0;
    std::string text;
    /// Only for its name. Weak, since a key must not keep its template in use.
    std::weak_ptr<const PrefabRecipe> recipe;
};

}
