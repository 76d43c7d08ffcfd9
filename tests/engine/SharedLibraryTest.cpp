// Libraries opened at run time: a missing file or function is an error naming it, never a null call.
#include "engine/detail/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::detail {
namespace {

using Cosine = double(double);

TEST(SharedLibraryTest, AMissingFileOrFunctionLeavesANullFunctionAndAnErrorNamingIt) {
  struct Case {
    const char* soname;
    const char* function;
    std::string expectedError;
  };
  const Case cases[] = {
      {"libabsent-for-tests.so.0", "cos", "libabsent-for-tests.so.0 cannot be loaded"},
      {"libm.so.6", "cosine_that_is_not_there", "libm.so.6 lacks cosine_that_is_not_there"},
  };
  // In the first row the library never opens, yet Resolve is still called on it. The error must
  // afterwards still tell of the load, not of the function looked up in vain.
  for (const Case& c : cases) {
    SharedLibrary library(c.soname);
    Cosine* function = nullptr;
    library.Resolve(function, c.function);
    EXPECT_EQ(function, nullptr) << c.soname;
    // The expected text is searched for inside the error, so the message may carry more, such as
    // the loader's own reason.
    EXPECT_NE(library.Error().find(c.expectedError), std::string::npos) << library.Error();
  }
}

TEST(SharedLibraryTest, AFoundFunctionIsCallableAndLeavesNoError) {
  SharedLibrary library("libm.so.6");
  Cosine* cosine = nullptr;
  library.Resolve(cosine, "cos");
  // An assertion rather than an expectation: it leaves the test here, before the call below could
  // go through a null pointer.
  ASSERT_NE(cosine, nullptr) << library.Error();
  EXPECT_EQ(library.Error(), "");
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

}  // namespace
}  // namespace engine::detail
