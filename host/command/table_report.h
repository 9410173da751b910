#pragma once
#include <ostream>

#include "addon_table.h"

// Writes the table slot by slot, as the host sees it.
void WriteTableReport(std::ostream& out, const AddOnTable& table);
