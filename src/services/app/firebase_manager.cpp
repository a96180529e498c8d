/*
 * Runs the SDK's dependency check, waits for it in a routine and records how it ended. Creating
 * the component starts this, and the shared token finishes only after the app has been stored.
 * Exceptions along the way become a failed status instead of leaving waiters hanging. A separate
 * helper searches nested aggregate exceptions for a cloud error.
 */
#include "services/app/firebase_manager.h"

#include "reactive/waits.h"
#include "sdk/sdk.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline FirebaseSystem {
namespace {

using Singleton = PersistentSingleton<FirebaseManager>;

// The outermost aggregate has count 0, and one with count 49 still opens its children, so the
// deepest that is searched has count 50.
constexpr int kDeepestAggregate = 49;

// A null pointer, an exception with an empty text and a thrown object that is no `std::exception`
// all end at the fallback text.
std::string MessageOf(const std::exception_ptr& exception)
{
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        if (*error.what())
            return error.what();
    } catch (...) {
        // It has no text.
    }
    return "unknown error message";
}

void LogCheck(const Task<DependencyStatus>& check)
{
    // Such a task has no result to read; `Conclude` deals with it.
    if (check.isFaulted() || check.isCanceled())
        return;
    if (check.result() == DependencyStatus::Available)
        Log::Info("<color=green>CheckAndFixDependenciesAsync success!</color>");
    else
        Log::Info("<color=red>CheckAndFixDependenciesAsync failed: {}</color>", bonko::ToString(check.result()));
}

Task<DependencyStatus> CheckDependencies()
{
    // Starts as a finished failure: if the SDK call throws before it hands over a task,
    // `Bootstrap` still has something to wait for and concludes that the start failed.
    auto check = Task<DependencyStatus>::FromResult(DependencyStatus::UnavailableOther);
    Guarded([&] {
        check = Sdk<BootstrapSdk>().CheckAndFixDependenciesAsync();
        check.ContinueWith(LogCheck);
    });
    return check;
}

}

FirebaseManager& FirebaseManager::Instance()
{
    return Singleton::instance() ? *Singleton::instance() : Object::Create("Firebase Manager").Add<FirebaseManager>();
}

void FirebaseManager::OnCreate()
{
    if (Singleton::Claim(*this) && InitStatus() == InitStatus::NotInit)
        Init();
}

void FirebaseManager::Init()
{
    if (init.Begin())
        StartRoutine(Bootstrap());
}

Routine FirebaseManager::Bootstrap()
{
    const Task<DependencyStatus> check = CheckDependencies();
    WaitForTaskEnd checked(check);
    co_await checked;
    // `Conclude` runs first, so `firebaseApp` is already set when those waiting on `wtInit` are
    // told of success.
    init.Finish(Conclude(check));
}

InitStatus FirebaseManager::Conclude(const Task<DependencyStatus>& check)
{
    try {
        if (check.isFaulted()) {
            Log::Error("FirebaseManager initialize failed, checkAndFixDependenciesAsync task is faulted: {}",
                       MessageOf(check.exception()));
        } else if (check.result() != DependencyStatus::Available) {
            Log::Error("FirebaseManager initialize failed: DependencyStatus is not available");
        } else {
            firebaseApp = Sdk<BootstrapSdk>().DefaultApp();
            Log::Info("<color=green>FirebaseManager initialize success</color>");
            return InitStatus::InitSuccess;
        }
    } catch (...) {
        // Catches what reading the result or fetching the app throws, so that `Bootstrap` always
        // has a status to finish with.
        Log::Error("FirebaseManager initialize failed: {}", MessageOf(std::current_exception()));
    }
    return InitStatus::InitFailed;
}

std::exception_ptr FirebaseExceptionUtility::GetFirebaseException(const AggregateException* aggregateException,
                                                                  int deQuyCount)
{
    if (!aggregateException)
        return nullptr;
    for (const std::exception_ptr& inner : aggregateException->inner) {
        try {
            if (inner)
                std::rethrow_exception(inner);
        } catch (const CloudError&) {
            return inner;
        } catch (const AggregateException& nested) {
            // A nested aggregate without a cloud error yields null, and the search moves on to its
            // next sibling.
            if (auto found = deQuyCount <= kDeepestAggregate ? GetFirebaseException(&nested, deQuyCount + 1) : nullptr)
                return found;
        } catch (...) {
            // Someone else's failure.
        }
    }
    return nullptr;
}

}
