#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Shows a red dot while a mission's reward can be collected.
class DailyMissionDotNotify : public Component {
public:
    Ref<Object> dot;

    void CheckFullAndUpdateDot();

private:
    void OnCreate() override;
    void OnEnable() override { CheckFullAndUpdateDot(); }
    void OnProgressChanged(const std::string& missionId);
};

}
