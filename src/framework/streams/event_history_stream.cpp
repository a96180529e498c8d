/*
 * Hands out the one global subject that announces changes of user-event counters.
 */
#include "framework/streams/event_history_stream.h"

#include "base/global.h"

namespace bonko::inline Vorlan::inline UserEventHistorySystem {
namespace {

// A type of its own, so that the global is not shared with another subject of the same data.
struct Changes : Subject<OnUEHChangedData> {};

}

Subject<OnUEHChangedData>& UEHistoryStream::onChanged()
{
    return Global<Changes>();
}

}
