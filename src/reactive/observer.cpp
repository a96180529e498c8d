/*
 * Wraps a plain callback in a heap-allocated receiver, so that a subject can hold it and tell it
 * from others by its pointer.
 */
#include "reactive/observer.h"

namespace bonko::inline Vorlan::inline RxSystem {
namespace {

class ActionReceiver final : public Receiver {
public:
    explicit ActionReceiver(PayloadAction action) : action(std::move(action)) {}
    void Emit(Payload payload) override { action(payload); }

private:
    PayloadAction action;
};

}

std::shared_ptr<Receiver> MakeReceiver(PayloadAction action)
{
    return std::make_shared<ActionReceiver>(std::move(action));
}

}
