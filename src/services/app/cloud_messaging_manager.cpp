/*
 * Turns the messaging SDK's callback for a push token into a token that callers can await. Apart
 * from that, the component claims the singleton when created and starts listening in its first
 * frame.
 */
#include "services/app/cloud_messaging_manager.h"

#include "sdk/messaging_sdk.h"
#include "sdk/sdk.h"
#include "ui/persistent_singleton.h"

namespace bonko {

Ref<CloudMessagingManager> CloudMessagingManager::Instance()
{
    return PersistentSingleton<CloudMessagingManager>::instance();
}

WaitToken<std::string> CloudMessagingManager::GetTokenAsync()
{
    const auto task = WaitToken<std::string>::Create();
    // The callback captures its own handle, so a reply that comes after this function has returned
    // still reaches the caller's token.
    Sdk<MessagingSdk>().RequestToken([task](const TokenReply& reply) {
        switch (reply.outcome) {
        case TokenReply::Outcome::Token: task.SetResult(reply.text); break;
        case TokenReply::Outcome::Canceled: task.Cancel(); break;
        case TokenReply::Outcome::Error: task.SetFault(reply.text); break;
        }
    });
    return task;
}

void CloudMessagingManager::OnCreate()
{
    PersistentSingleton<CloudMessagingManager>::Claim(*this);
}

void CloudMessagingManager::OnFirstFrame()
{
    MessagingSdk& messaging = Sdk<MessagingSdk>();
    // The handler leaves its argument unnamed, so the token's text stays out of the log.
    messaging.onTokenReceived.Add(this, [](const std::string&) { Log::Info("Received a registration token"); });
    messaging.onMessageReceived.Add(
        this, [](const PushMessage& message) { Log::Info("Received a new message from: {}", message.from); });
}

}
