// The account name stamped into every job: user name, "\", computer name.
#pragma once

// Builds the stamp into a 32-byte field: at most 31 characters of 8-bit
// text, zero-terminated and zero-filled.
void BuildAccountStamp(char (&stamp)[32]);
