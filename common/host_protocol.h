// The numbers of the calls between the host driver and the add-ons: the
// document events the host sends, the phases of the write callback and the
// host's private escapes on the job's device context.
#pragma once
#include <cstdint>

// Document events, as printer drivers number them.
constexpr std::int32_t DocumentEventStartDoc = 5;  // in: a pointer to the application's DocInfo pointer
constexpr std::int32_t DocumentEventStartPage = 6;

// The write callback's phases: the job header in two, then the trailer at
// one of two phases (this host calls phase 2).
constexpr std::int32_t WritePhaseHeaderStart = 0;  // the start comment, account and client ID
constexpr std::int32_t WritePhaseHeaderJob = 1;    // secure or sample print, or the fax commands
constexpr std::int32_t WritePhaseTrailer = 2;
constexpr std::int32_t WritePhaseTrailerAlternate = 3;

// The host's private escapes.
constexpr int EscapeReadJobData = 15000;       // out: a buffer of the job data's size
constexpr int EscapeStoreJobData = 15001;      // in: a buffer of that size, the new job data
constexpr int EscapeJobDataSize = 15002;       // result: the job data's size
constexpr int EscapeStartPageWorkDue = 15004;  // result 1: the add-on's start-of-page work is due
