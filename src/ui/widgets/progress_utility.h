#pragma once

#include "ui/widgets/progressor.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {

/// A quantity of a progressor that runs from 0 to 1.
enum class TargetProgress { Progress, AnimateProgress, InverseProgress, InverseAnimateProgress };

/// Any quantity of a progressor.
enum class TargetVariable {
    MinValue,
    MaxValue,
    Value,
    AnimateValue,
    Progress,
    AnimateProgress,
    InverseProgress,
    InverseAnimateProgress,
};

/// A value outside its enum logs an error and reads as the progress.
namespace ProgressUtility {

float GetTargetProgressValue(const Progressor& progressor, TargetProgress targetProgress);
float GetTargetVariableValue(const Progressor& progressor, TargetVariable targetVariable);

}

}
