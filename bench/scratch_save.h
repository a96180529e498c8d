#pragma once

#include "engine/core/application.h"
#include "engine/platform/device.h"

namespace bonko {

/// A world whose save is thrown away afterwards.
struct ScratchSave {
    ScratchSave() { Device::SetDataFolder(folder.path()); }
    ~ScratchSave() { Application::Shutdown(); }

    TemporaryFolder folder;
};

}
