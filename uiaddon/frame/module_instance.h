#pragma once
#include "plat/types.h"

// The UI add-on's module instance, stored at process attach; every resource
// the add-on loads comes through it.
extern plat::Instance moduleInstance;
