// The sources the user can import from, as the source dialog gives them.
#pragma once

enum SourceType : int {
  SourceNone = 0,          // the source dialog was cancelled
  SourceMapi = 1,          // the MAPI address book
  SourceWabFile = 2,       // a Windows Address Book file the user picks
  SourceWabDefault = 3,    // the default Windows Address Book
  SourceCsvMapped = 4,     // CSV, columns mapped by the user
  SourceCsvAutomatic = 5,  // CSV, columns found from the header
  SourceSpeedDial = 6      // the device's exported speed-dial list
};
