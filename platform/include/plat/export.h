// What libplovplatform.so exports: the declarations of the layer's API carry
// PLAT_API; everything else in the library is built hidden, internals
// (plat::detail and each file's own helpers) included.
#pragma once

#define PLAT_API __attribute__((visibility("default")))
