#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace bonko {

/// How a request for the token ended: with the token, canceled, or with an error.
struct TokenReply {
    enum class Outcome { Token, Canceled, Error };
    Outcome outcome = Outcome::Token;
    /// The token, or what went wrong.
    std::string text;
};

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
    /// Answers with the token: at once if the device has registered, else when it does.
    virtual void RequestToken(std::function<void(const TokenReply&)> reply)
    {
        if (received)
            reply({.text = *received});
        else
            asked.push_back(std::move(reply));
    }

protected:
    void ReceiveToken(std::string token)
    {
        received = std::move(token);
        for (const auto& reply : std::exchange(asked, {}))
            reply({.text = *received});
        onTokenReceived.Invoke(*received);
    }

private:
    std::optional<std::string> received;
    std::vector<std::function<void(const TokenReply&)>> asked;
};

}
