/*
 * Demangles a type's name and cuts its scopes, falling back to the raw name when demangling fails.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace bonko {

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, so the text is released with free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Only scopes before the first "<" count: "a::Box<a::Item>" becomes "Box<a::Item>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}
