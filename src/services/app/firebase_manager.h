#pragma once

#include "engine/core/component.h"
#include "sdk/bootstrap_sdk.h"
#include "services/one_time_init.h"

namespace bonko::inline Vorlan::inline FirebaseSystem {

/// Makes the cloud services usable, once in a run and as soon as it is created. It always comes to an end.
class FirebaseManager : public Component {
    OneTimeInit init{"FirebaseManager"};

public:
    const WaitToken<Vorlan::InitStatus> wtInit = init.token();

    /// Made on first use.
    static FirebaseManager& Instance();
    /// None until the start has succeeded.
    static std::shared_ptr<CloudApp> App() { return Instance().firebaseApp; }

    Vorlan::InitStatus InitStatus() const { return init.status(); }
    WaitToken<Vorlan::InitStatus> GetWaitTokenInit() const { return wtInit; }
    void Init();

private:
    void OnCreate() override;
    Routine Bootstrap();
    Vorlan::InitStatus Conclude(const Task<DependencyStatus>& check);

    std::shared_ptr<CloudApp> firebaseApp;
};

namespace FirebaseExceptionUtility {

/// The first `CloudError` among the inner exceptions, at any depth up to 50; else null.
std::exception_ptr GetFirebaseException(const AggregateException* aggregateException, int deQuyCount = 0);

}

}
