#include "support/test_program.h"

#include "plat/system.h"

// This library is linked statically, so its code lies in the program.
plat::Instance TestProgram() { return plat::ModuleOf(reinterpret_cast<const void*>(&TestProgram)); }
