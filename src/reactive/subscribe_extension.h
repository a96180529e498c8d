#pragma once

#include "engine/core/ref.h"
#include "reactive/disposable.h"
#include "reactive/observer.h"

namespace bonko::inline Vorlan::inline RxSystem {
class SubjectCore;
}

/// The ways to subscribe, for any payload. Callers reach them as the members of `Observable`.
namespace bonko::SubscribeExtension {

enum class Times { Every, Once };

Disposable Subscribe(SubjectCore& subject, const std::shared_ptr<Receiver>& observer);
void UnSubscribe(SubjectCore& subject, const std::shared_ptr<Receiver>& observer);
Disposable SubscribeOnce(SubjectCore& subject, PayloadAction onEmit);
Disposable SubscribeUntilDestroy(SubjectCore& subject, PayloadAction onEmit, const Owner& engineObject, Times times);

}
