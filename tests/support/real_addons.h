// The two real add-ons, loaded from the build for one test and unloaded after it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "driver/addon_library.h"

struct RealAddOns {
  // Call with ASSERT_NO_FATAL_FAILURE.
  void load() {
    std::string error;
    auto uiLib = LoadAddOnLibrary(PLOVUI_PATH, error);
    ASSERT_TRUE(uiLib) << error;
    ui = *uiLib;
    auto rdLib = LoadAddOnLibrary(PLOVRD_PATH, error);
    ASSERT_TRUE(rdLib) << error;
    render = *rdLib;
    loaded = true;
  }
  ~RealAddOns() {
    if (!loaded) return;
    UnloadAddOnLibrary(render);
    UnloadAddOnLibrary(ui);
  }
  AddOnLibrary ui{}, render{};
  bool loaded = false;
};
