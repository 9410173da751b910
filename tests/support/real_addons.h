// The two real add-ons, loaded from the build for one test and unloaded after
// it (the renderer first, as their handles go).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "driver/addon_library.h"

struct RealAddOns {
  // Call with ASSERT_NO_FATAL_FAILURE.
  void load() {
    std::string error;
    auto uiLib = LoadAddOnLibrary(PLOVUI_PATH, error);
    ASSERT_TRUE(uiLib) << error;
    ui = std::move(*uiLib);
    auto rdLib = LoadAddOnLibrary(PLOVRD_PATH, error);
    ASSERT_TRUE(rdLib) << error;
    render = std::move(*rdLib);
  }
  AddOnLibrary ui{}, render{};
};
