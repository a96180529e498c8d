#pragma once

namespace bonko {

class Animator;

/// Code attached to one state of one animator. It is told from within the animator's next evaluation.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// The state has been played, or has begun to fade in.
    virtual void OnStateEnter(Animator&) {}
    /// A state has been entered after it, which may be the same one again.
    virtual void OnStateExit(Animator&) {}
};

}
