#pragma once

#include <string>
#include <typeinfo>

namespace bonko {

/// A class's name without its namespaces, for messages: "ActionState".
std::string TypeName(const std::type_info& type);

}
