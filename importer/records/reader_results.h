// The results of the file readers below zero: what went wrong, for the
// message the main flow shows.
#pragma once

enum ReaderError : int {
  ReaderCannotOpen = -1,  // the file cannot be opened
  ReaderNoSize = -2,      // its size cannot be read
  ReaderNoMemory = -3,
  ReaderNothingRead = -4,      // the file is empty
  ReaderNoFaxColumn = -5,      // automatic columns: no header field holds FAX
  ReaderInvalidCsv = -6,       // a line has an unclosed quotation mark
  ReaderInvalidSpeedDial = -7  // not a speed-dial export of the device
};
