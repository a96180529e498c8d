#pragma once

#include "ui/widgets/progressor.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem::Example {

/// A demo: drives a progressor's progress from `value`, and logs each change.
class TestProgressor : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Ref<Progressor> progressor;

private:
    void OnCreate() override;
    void OnUpdate() override { progressor->SetProgress(value); }
};

}
