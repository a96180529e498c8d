#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "reactive/subject.h"

namespace bonko {

/// Turns the clip events of its object's animator into one subject per event name.
class AnimationEventAdapter : public Component {
public:
    /// A name that nobody has asked for is dropped.
    void FireEvent(std::string_view eventName);

    /// As on `Observable`.
    Disposable Subscribe(const std::string& eventName, std::function<void()> callback);
    Disposable SubscribeUntilDestroy(const std::string& eventName, std::function<void()> callback,
                                     const Owner& engineObject);
    WaitToken<> WaitEmit(const std::string& eventName);
    WaitToken<> WaitEmitUntilDestroy(const std::string& eventName, const Owner& engineObject);

private:
    void OnCreate() override;

    std::map<std::string, Subject<>, std::less<>> dictSubject;
};

}
