#pragma once

namespace bonko::inline Thudley {

/// Something that weapons hurt. They look for it on whatever they touch and on that object's parents.
class IDamageable {
public:
    virtual void TakeDamage(float damage) = 0;

protected:
    ~IDamageable() = default;
};

}
