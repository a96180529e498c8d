#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace bonko {

struct PushMessage {
    std::string from;
    std::string body;
};

/// Push messages. The device registers on first use. The stand-in gives a token and never has a message.
class MessagingSdk {
public:
    static std::unique_ptr<MessagingSdk> MakeDefault();
    virtual ~MessagingSdk() = default;

    /// Whoever holds the token can message this device, so keep it out of the log.
    Event<const std::string&> onTokenReceived;
    Event<const PushMessage&> onMessageReceived;

    /// Once the device has registered.
    const std::optional<std::string>& token() const { return received; }

protected:
    void ReceiveToken(std::string token)
    {
        received = std::move(token);
        onTokenReceived.Invoke(*received);
    }

private:
    std::optional<std::string> received;
};

}
