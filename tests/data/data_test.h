#pragma once

#include "base/calendar.h"
#include "support/reactive_test.h"

namespace bonko {

/// A fresh save under a calendar that stands still until the test sets `now`.
class DataTest : public ReactiveTest {
protected:
    DataTest()
    {
        Calendar::Drive([this] { return now; });
    }
    ~DataTest() override { Calendar::Drive(nullptr); }

    /// Everything that the subject emits from here on.
    template <class T>
    static std::shared_ptr<std::vector<T>> Listen(const Observable<T>& subject)
    {
        const auto heard = std::make_shared<std::vector<T>>();
        subject.Subscribe([heard](const T& value) { heard->push_back(value); });
        return heard;
    }

    DateTime now{2030, 1, 15, 12};
};

}
