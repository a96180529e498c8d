/*
 * Maps an enum choice to the matching reader of a progressor, so that a target can keep its
 * quantity as plain data. The results come from the readers and not the raw fields, so
 * whole-number rounding is already applied.
 */
#include "ui/widgets/progress_utility.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {

float ProgressUtility::GetTargetProgressValue(const Progressor& progressor, TargetProgress targetProgress)
{
    switch (targetProgress) {
    case TargetProgress::Progress: return progressor.Progress();
    case TargetProgress::AnimateProgress: return progressor.AnimateProgress();
    case TargetProgress::InverseProgress: return progressor.InverseProgress();
    case TargetProgress::InverseAnimateProgress: return progressor.InverseAnimateProgress();
    }
    // Reached only by a number that names no enumerator, since each case returns.
    Log::Error("Not code for targetProgress: {}", static_cast<int>(targetProgress));
    return progressor.Progress();
}

float ProgressUtility::GetTargetVariableValue(const Progressor& progressor, TargetVariable targetVariable)
{
    switch (targetVariable) {
    // The first four are in the units of the range and the rest are fractions. For 20 in a range
    // of 0 to 50, the value gives 20, progress 0.4 and inverse progress 0.6.
    case TargetVariable::MinValue: return progressor.MinValue();
    case TargetVariable::MaxValue: return progressor.MaxValue();
    case TargetVariable::Value: return progressor.Value();
    case TargetVariable::AnimateValue: return progressor.AnimateValue();
    case TargetVariable::Progress: return progressor.Progress();
    case TargetVariable::AnimateProgress: return progressor.AnimateProgress();
    case TargetVariable::InverseProgress: return progressor.InverseProgress();
    case TargetVariable::InverseAnimateProgress: return progressor.InverseAnimateProgress();
    }
    Log::Error("Not code for targetVariable: {}", static_cast<int>(targetVariable));
    return progressor.Progress();
}

}
