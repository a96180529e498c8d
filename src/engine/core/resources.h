#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/file.h"
#include "base/json.h"

namespace bonko {

/// One file under `assets/`, as handed to the type that loads it.
struct AssetFile {
    /// Its resource path, such as "models/bonko".
    std::string path;
    /// The same with its extension, for messages.
    std::string name;
    Path location;

    std::string ReadBytes() const;
    Json ReadJson() const;
};

/// Shared assets by type and extension-less path, in any letter case: one object per path, made on first use.
///
/// A type that comes from files says which and how:
///
///     static constexpr std::string_view kExtension = ".model.json";
///     static std::shared_ptr<Model> Load(const AssetFile& file);
///
/// Any type can also be registered from code, which wins over a file.
///
/// A type whose assets are big and cheap to load again may have them let go of when a scene has been built and nothing
/// holds them any more, so that the scenes left behind do not keep theirs. Besides saying so it can tell when an
/// asset is still in use through the parts that it hands out:
///
///     static constexpr bool kLetGoWhenUnused = true;
///     bool PartsInUse() const;
namespace Resources {

namespace detail {
struct Kind {
    const std::type_info& type;
    std::string_view extension;
    std::shared_ptr<void> (*load)(const AssetFile&);
    /// For a type that lets its assets go: whether one that only the library holds is still in use.
    bool (*partsInUse)(const void* asset) = nullptr;
};

template <class T>
auto PartsInUseOf()
{
    if constexpr (!requires { T::kLetGoWhenUnused; })
        return nullptr;
    else if constexpr (requires(const T& asset) { asset.PartsInUse(); })
        return +[](const void* asset) { return static_cast<const T*>(asset)->PartsInUse(); };
    else
        return +[](const void*) { return false; };
}

template <class T>
Kind KindOf()
{
    if constexpr (requires { T::kExtension; })
        return {typeid(T), T::kExtension, [](const AssetFile& file) -> std::shared_ptr<void> { return T::Load(file); },
                PartsInUseOf<T>()};
    else
        return {typeid(T), {}, nullptr, PartsInUseOf<T>()};
}

std::shared_ptr<void> Load(const Kind& kind, std::string_view path);
std::shared_ptr<void> Require(const Kind& kind, std::string_view path);
std::vector<std::string> Paths(const Kind& kind, std::string_view folder);
void Register(const Kind& kind, std::string_view path, std::function<std::shared_ptr<void>()> make);
}

/// None when it is missing. A broken one is logged, once, and is none too.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(detail::Load(detail::KindOf<T>(), path));
}

/// As `Load`, but throws instead of giving none.
template <class T>
std::shared_ptr<T> Require(std::string_view path)
{
    return std::static_pointer_cast<T>(detail::Require(detail::KindOf<T>(), path));
}

/// The paths of all of a type at any depth under a folder ("" for everywhere), sorted.
template <class T>
std::vector<std::string> Paths(std::string_view folder = "")
{
    return detail::Paths(detail::KindOf<T>(), folder);
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<T>> all;
    for (const std::string& path : Paths<T>(folder)) {
        if (auto asset = Load<T>(path))
            all.push_back(std::move(asset));
    }
    return all;
}

/// Replaces whatever was at that path. A maker that gives none hides a file.
template <class T>
void Register(std::string_view path, std::function<std::shared_ptr<T>()> make)
{
    detail::Register(detail::KindOf<T>(), path, std::move(make));
}

/// Lets go of the assets of the types that allow it which nothing uses; they are loaded again when next asked for.
void LetGoOfUnused();

/// Lays another folder over `assets/`.
void AddFolder(const Path& folder);
/// Every file there is, sorted.
std::vector<AssetFile> Files();

}

}
