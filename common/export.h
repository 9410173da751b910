// Marks the documented entry points of an add-on library; everything else
// stays hidden.
#pragma once
#define PLOV_EXPORT extern "C" __attribute__((visibility("default")))
