// A column whose last child sits at the top and whose first child ends up lowest.
#pragma once

#include "shell/InvertedHorizontalOrVerticalLayoutGroup.h"

class InvertedVerticalLayoutGroup final : public InvertedHorizontalOrVerticalLayoutGroup {
 public:
  InvertedVerticalLayoutGroup() : InvertedHorizontalOrVerticalLayoutGroup(true) {}
};
