// Runs one step of start-up so that a throwing step is reported and the sequence goes on with defaults.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

namespace LoadingStep {

// Runs `step`; an exception is logged and reported as non-fatal, naming the step.
void Try(std::string_view name, const std::function<void()>& step);
// Runs the routine `step` makes to its end, with the same reporting.
engine::Routine TryRoutine(std::string name, std::function<engine::Routine()> step);

}  // namespace LoadingStep
