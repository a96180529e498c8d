#pragma once

#include "base/global.h"

#include <vector>

namespace bonko {

/// The components of one kind that take part in drawing, in the order in which they joined.
template <class T>
class Roster {
public:
    static void Join(T& member) { Global<Roster>().members.push_back(&member); }
    static void Leave(T& member) { std::erase(Global<Roster>().members, &member); }
    static const std::vector<T*>& all() { return Global<Roster>().members; }

private:
    std::vector<T*> members;
};

}
