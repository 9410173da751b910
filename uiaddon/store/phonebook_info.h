// The details a phonebook entry carries beside its FaxRecipient, in UTF-16.
#pragma once
#include <cstdint>

struct PhonebookInfo {
  char16_t name[31];
  char16_t faxNumber[31];
  char16_t company[60];        // "Företag"
  char16_t phone[47];          // "Telnr"
  char16_t email[60];          // "E-post"
  char16_t note[255];          // "PM", multi-line
  std::int32_t fromPhonebook;  // 1: taken from or stored into a phonebook
};

// All six texts empty, not linked to a phonebook.
inline void ClearPhonebookInfo(PhonebookInfo& info) { info = PhonebookInfo{}; }
