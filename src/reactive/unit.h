#pragma once

#include <cstddef>
#include <string>

namespace bonko::inline Vorlan::inline RxSystem {

/// The absence of a value, for where a type is needed. Every `Unit` equals every other.
struct Unit {
    static constexpr Unit Default() { return {}; }
    std::string ToString() const { return "()"; }
    bool operator==(const Unit&) const = default;
};

}

template <>
struct std::hash<bonko::Unit> {
    size_t operator()(bonko::Unit) const { return 0; }
};
