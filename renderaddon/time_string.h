// The time text of the start and end comments.
#pragma once

// Writes the local time as "Time h:mm:ss" (hour without a leading zero) into
// buffer (at least 32 bytes) and returns its length.
int DoTimeString(char* buffer);
