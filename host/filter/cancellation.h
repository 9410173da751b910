// The scheduler cancels a job by stopping its filter with SIGTERM. The
// filter then removes what it made of the user's document (its spooled copy,
// its private Windows folder), stops its Ghostscript and ends as the signal
// would have ended it. The signals are blocked in every thread and taken by
// one thread of their own, where that work is safe.
#pragma once
#include <string>

// Starts taking the signals; called first, before any other thread starts.
void RemoveOnCancel();

// mkstemp and mkdtemp on the template `name`, the result removed if the job
// is cancelled; -1 and false when it cannot be made.
int MakeRemovedFile(std::string& name);
bool MakeRemovedFolder(std::string& name);
// Removes what was made, no longer for the cancel to remove.
void RemoveMade(const std::string& name);
