// Statistics of a layout's build, kept for the record's form.
#pragma once

#include <cstdint>

class CrosswordStats {
 public:
  int32_t allWordsIterations = 0;
  bool canBeGoodBuilded = false;
};
