#pragma once

namespace bonko::prototype {

/// A weapon that the finger has let go of.
class Releasable {
public:
    virtual void mouseUp() = 0;

protected:
    ~Releasable() = default;
};

/// Tells every part of `weapon` that listens.
void SendMouseUp(class Object& weapon);

}
