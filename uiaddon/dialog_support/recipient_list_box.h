// Recipient lists shown in list boxes, one display line per entry.
#pragma once
#include "fax_records.h"
#include "plat/types.h"
#include "store/phonebook_info.h"

// Empties the list box and adds the display line of each entry, in order.
void FillRecipientList(plat::Wnd dialog, int listId, const RecipientList& list);

// Deletes the selected lines (at most capacity of them) from the highest
// down; the entries of list and the parallel records, when given, go with
// them. Then selects the lowest deleted index if it still exists, else the
// last line. Returns the number of lines deleted.
int DeleteSelectedItems(plat::Wnd dialog, int listId, int capacity, RecipientList* list, PhonebookInfo* parallel);
