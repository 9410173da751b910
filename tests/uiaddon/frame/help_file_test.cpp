/*
 * Checks that the help file is looked for in the folder of the module itself, under a fixed name.
 */
#include <gtest/gtest.h>

#include "frame/addon_entry.h"
#include "frame/help_file.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

TEST(HelpFile, ModuleFileNameWithItsLastComponentReplaced) {
  const plat::Instance self = plat::ModuleOf(reinterpret_cast<const void*>(&HelpFilePath));
  ASSERT_EQ(DllInitialize(self, ProcessAttach, nullptr), 1);
  std::u16string expected = plat::GetModuleFileName(self);
  // The + 1 keeps the slash, so the name can be appended directly.
  expected.resize(expected.rfind(u'/') + 1);
  expected += u"PLOVHELP.HLP";
  EXPECT_EQ(std::u16string(HelpFilePath()), expected);
}

}  // namespace
