// A LibraryHandle unloads its library when it goes, and only then: the test
// module's resources are registered exactly while it is loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "plat/resources.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

// Follows a loaded module through moves, reset and assignment of its owning handle, with a string
// lookup as the probe for whether it is still loaded. ModuleOfTable calls the function the library
// exports and turns the address it gives into an instance, or gives null when the function is not
// found; it has to run while the handle owns the library. The tests keep the instance as a plain
// value, so that Registered can ask about it again after the unload.
plat::Instance ModuleOfTable(const plat::LibraryHandle& library) {
  auto tableOf = reinterpret_cast<const void* (*)()>(plat::GetProcAddress(library.get(), "TestModuleTable"));
  return tableOf ? plat::ModuleOf(tableOf()) : nullptr;
}

// The text comes from the module's own table, so once that is gone an old instance gives something
// else.
bool Registered(plat::Instance module) { return plat::LoadString(module, 10) == u"Från modulen"; }

TEST(LibraryHandle, UnloadsWhenTheLastOwnerGoes) {
  plat::Instance module = nullptr;
  {
    plat::LibraryHandle outer;
    {
      plat::LibraryHandle first(plat::LoadLibrary(plat::FromUtf8(TEST_MODULE_PATH)));
      ASSERT_TRUE(first);
      module = ModuleOfTable(first);
      ASSERT_NE(module, nullptr);
      outer = std::move(first);
      EXPECT_FALSE(first);
    }
    // The moved-from handle went without unloading.
    EXPECT_TRUE(Registered(module));
    plat::LibraryHandle moved(std::move(outer));
    EXPECT_FALSE(outer);
    EXPECT_TRUE(Registered(module));
  }
  EXPECT_FALSE(Registered(module));
}

TEST(LibraryHandle, ResetAndAssignmentUnloadTheOldLibrary) {
  plat::LibraryHandle library(plat::LoadLibrary(plat::FromUtf8(TEST_MODULE_PATH)));
  const plat::Instance module = ModuleOfTable(library);
  ASSERT_NE(module, nullptr);
  library.reset();
  EXPECT_FALSE(library);
  EXPECT_FALSE(Registered(module));

  // The temporary hands its library over and goes at once; the lookup below shows that this did
  // not unload it.
  library = plat::LibraryHandle(plat::LoadLibrary(plat::FromUtf8(TEST_MODULE_PATH)));
  const plat::Instance again = ModuleOfTable(library);
  ASSERT_TRUE(Registered(again));
  library = plat::LibraryHandle();
  EXPECT_FALSE(Registered(again));
}

}  // namespace
