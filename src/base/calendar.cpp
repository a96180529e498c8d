/*
 * Serves the present date and time from a replaceable clock, falling back to the system's local
 * time, with one mutex guarding both the reading and the replacing of that clock.
 */
#include "base/calendar.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace bonko::Calendar {

namespace {

struct Driver {
    std::mutex mutex;
    std::function<DateTime()> clock;
};

Driver& TheDriver()
{
    static Driver driver;
    return driver;
}

DateTime SystemNow()
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const int second = std::min(local.tm_sec, 59); // A leap second reads 60.
    // The constructor takes whole seconds, so the fraction is added afterwards.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second) +
           TimeSpan::FromMicroseconds(now.tv_nsec / 1000);
}

}

DateTime Now()
{
    Driver& driver = TheDriver();
    // The clock runs with the mutex held, so it must not call back into `Now`, `Today` or `Drive`.
    const std::scoped_lock lock(driver.mutex);
    return driver.clock ? driver.clock() : SystemNow();
}

DateTime Today()
{
    return Now().date();
}

void Drive(std::function<DateTime()> clock)
{
    Driver& driver = TheDriver();
    const std::scoped_lock lock(driver.mutex);
    driver.clock = std::move(clock);
}

}
