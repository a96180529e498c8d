/*
 * One shared core stands behind emitting, receiving and disposing alike, so a receiver or
 * disposable handed out here keeps the observers alive even when the last copy of the subject is
 * gone.
 */
#include "reactive/subject.h"

#include "reactive/subject_core.h"

namespace bonko::inline Vorlan::inline RxSystem {

SubjectBase::SubjectBase(PayloadCopier copyPayload, bool onlyEmitOnMainThread)
    : core(std::make_shared<SubjectCore>(copyPayload, onlyEmitOnMainThread))
{}

void SubjectBase::EmitPayload(Payload payload) const
{
    // A copy: an observer may destroy whatever holds this subject.
    std::shared_ptr(core)->Emit(payload);
}

std::shared_ptr<Receiver> SubjectBase::AsReceiver() const
{
    return core;
}

Disposable SubjectBase::AsDisposable() const
{
    return Disposable(core);
}

}
