/*
 * Registers as soon as it is made; if the services are unavailable then, no token ever comes and
 * requests for it stay unanswered.
 */
#include "sdk/messaging_sdk.h"

#include "sdk/stand_in.h"

namespace bonko {
namespace {

class MessagingStandIn final : public MessagingSdk, Entity {
public:
    MessagingStandIn()
    {
        if (StandIn::available())
            StandIn::Answer([this] { ReceiveToken("stand-in-token"); }, static_cast<const Entity&>(*this));
    }
};

}

std::unique_ptr<MessagingSdk> MessagingSdk::MakeDefault()
{
    return std::make_unique<MessagingStandIn>();
}

}
