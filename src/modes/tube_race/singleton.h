#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "ui/persistent_singleton.h"

namespace bonko::TubeRace {

/// The base of a scene component of which one is wanted for the whole run. `T` names its object with `kTypeName`.
template <class T>
class Singleton : public Component {
public:
    /// The live one: the first that was created, else an active one in the loaded scenes, else a new one.
    static T& Instance()
    {
        Ref<T>& held = UI::PersistentSingleton<T>::instance();
        if (!held) {
            const std::vector<Ref<T>> found = Scenes::FindComponents<T>();
            if (found.empty())
                Object::Create(T::kTypeName).template Add<T>();
            else
                UI::PersistentSingleton<T>::Claim(*found.front());
        }
        return *held;
    }

protected:
    /// The first one survives scene loads; a later one takes its object away with it.
    void OnCreate() override { UI::PersistentSingleton<T>::Claim(static_cast<T&>(*this)); }
};

}
