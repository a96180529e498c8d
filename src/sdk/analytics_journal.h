#pragma once

#include "base/file.h"
#include "sdk/analytics_sdk.h"

/// Where the analytics stand-ins put what would have been sent: a JSON line for each call, in a size-capped file.
/// Lines are gathered and written once a frame, so that logging an event never waits for the disk.
namespace bonko::AnalyticsJournal {

/// In the data folder.
Path file();

void AddEvent(std::string_view service, std::string_view name, const SdkParameters& values);
/// Any request that is not an event.
void AddCall(std::string_view service, std::string_view name, const SdkParameters& values);

/// Whether an event of that name has been added since launch.
bool HasEvent(std::string_view name);
/// Writes what has been gathered now.
void Flush();

}
