// Two files that each keep a process state of the same unnamed-namespace name, to show they stay apart.
#pragma once

#include <string>

namespace engine::testing {

// Kept by SameNamedStateA.cpp: a text, empty until set.
std::string& SameNamedStateText();
// Kept by SameNamedStateB.cpp: a number, 7 until set.
int& SameNamedStateNumber();

}  // namespace engine::testing
