// A module with resources of its own, loaded by the tests.
#include "plat/resources.h"

extern __attribute__((visibility("hidden"))) const plat::ResourceTable resources_test_module_module_script_resources;

extern "C" const void* TestModuleTable() { return &resources_test_module_module_script_resources; }
