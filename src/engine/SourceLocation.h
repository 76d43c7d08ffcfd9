// Where a registration was made, so that a duplicate name can be reported with both places.
#pragma once

namespace engine {

// std::source_location is missing from clang 14 with libstdc++, so the compilers' common builtins stand in.
struct SourceLocation {
  const char* file = "";
  int line = 0;

  // The caller's file and line when used as a default argument.
  static SourceLocation Current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return SourceLocation{file, line};
  }
};

}  // namespace engine
