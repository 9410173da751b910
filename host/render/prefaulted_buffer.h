// Room for a large buffer with its pages mapped in one call: a page fault
// each costs more than the bytes written into the page.
#pragma once
#include <string>

// Reserves at least `size` bytes in `bytes`; its contents are unchanged.
void ReservePrefaulted(std::string& bytes, std::size_t size);
