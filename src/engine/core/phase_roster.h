#pragma once

#include <vector>

#include "base/global.h"
#include "base/log.h"
#include "engine/core/frame.h"

namespace bonko {

/// Steps the components of one kind in one phase of every frame, in the order in which they joined.
/// A step may make any of them join, leave or die; one that throws is logged and the rest still run.
template <class T, Phase kPhase, void (T::*kStep)()>
class PhaseRoster {
public:
    static void Join(T& member) { Global<PhaseRoster>().members.emplace_back(member); }
    static void Leave(T& member) { std::erase(Global<PhaseRoster>().members, Ref<T>(member)); }

private:
    void StepAll()
    {
        stepping = members;
        for (const Ref<T>& member : stepping) {
            if (member && member->activeAndEnabled())
                Guarded([&] { ((*member).*kStep)(); });
        }
    }

    std::vector<Ref<T>> members;
    std::vector<Ref<T>> stepping;
    PhaseHook hook{kPhase, [this] { StepAll(); }};
};

}
