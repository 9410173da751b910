// The names the job monitor needs, noted at the start of each document with
// the monitor on and read at its first page.
#pragma once
#include "plat/gdi.h"

// 8-bit text in the system ANSI code page, always terminated in the last byte.
struct CapturedNames {
  char portName[260];
  char printerName[256];
  char documentName[260];
};

// Shared by all jobs of the process: the events of one job come in sequence.
extern CapturedNames capturedNames;

// Notes the printer's port and printer names and the application's document
// name; a name that cannot be had is noted as empty text.
void CaptureDocumentNames(plat::Hprinter printer, const plat::DocInfo* docInfo);
