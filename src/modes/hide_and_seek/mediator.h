#pragma once

#include "modes/hide_and_seek/injection.h"

namespace bonko::HideAndSeek::Core::UI {

/// Any mediator, as the match states keep them in one list.
class BaseMediator : public Injection::Injectable {
public:
    virtual void Unmediate() = 0;
    void Inject(Injection::Injector&) override {}
};

/// Binds logic to one view. Collaborators are injected before `Mediate`.
template <class T>
class Mediator : public BaseMediator {
public:
    void Mediate(T& view)
    {
        _view = &view;
        Show();
    }
    void Unmediate() override
    {
        Hide();
        _view = nullptr;
    }

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    T* _view = nullptr;
};

}
