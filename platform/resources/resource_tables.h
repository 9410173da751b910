// Shared by the resource tables and the bitmap decoder of the resources area.
#pragma once
#include "plat/resources.h"

namespace plat {

// The raw bitmap of a registered module; null when the instance has no table
// or the table no such bitmap.
const BitmapResource* FindBitmapResource(Instance instance, int id);

// Drops the decoded bitmaps of an instance whose table changes or goes.
void ForgetBitmaps(Instance instance);

}  // namespace plat
