#pragma once

#include <memory>

#include "base/global.h"

namespace bonko {

namespace detail {
template <class Interface>
struct SdkSlot {
    std::unique_ptr<Interface> sdk = Interface::MakeDefault();
};
}

/// The outside service behind an interface: `Sdk<ReviewSdk>().RequestTicket()`. Its `MakeDefault` decides which.
template <class Interface>
Interface& Sdk()
{
    return *Global<detail::SdkSlot<Interface>>().sdk;
}

/// Puts another implementation in its place for the rest of the run. Do so before its first use.
template <class Interface, class Implementation>
Implementation& ReplaceSdk()
{
    auto& sdk = Global<detail::SdkSlot<Interface>>().sdk;
    sdk = std::make_unique<Implementation>();
    return static_cast<Implementation&>(*sdk);
}

}
