// The module of the running test program: resources compiled into the
// program are registered under it, and the add-on is initialized with it.
#pragma once
#include "plat/types.h"

plat::Instance TestProgram();
