// "plovhost queue add KÖ --device URI [--fax]" and "plovhost queue check KÖ":
// a print queue of the add-ons set up at the scheduler (CUPS) in one
// command, and what is wrong with one.
#pragma once
#include <ostream>
#include <string>
#include <vector>

constexpr const char* QueueUsage =
    "användning: plovhost queue add KÖ --device URI [--fax]\n"
    "            plovhost queue check KÖ\n"
    "            plovhost queue --help\n";

constexpr const char* QueueHelp =
    "Lägger till en utskriftskö för fax- och utskriftstilläggen hos utskriftssystemet (CUPS), eller\n"
    "säger vad som är fel med en.\n"
    "  add KÖ --device URI   kön för enheten på URI (till exempel socket://192.168.1.20:9100) med den\n"
    "                        installerade skrivarbeskrivningen; ett jobb som enheten inte tar emot\n"
    "                        avbryts ensamt (abort-job). Kräver en administratör (root).\n"
    "  --fax                 en faxkö: utskriftsdialogerna föreslår fax, och ett jobb som enheten\n"
    "                        inte tar emot försöks igen senare\n"
    "  check KÖ              köns filter, skrivarbeskrivning, tillstånd och felpolicy, råa jobb, och vad\n"
    "                        utskriftssystemet skriver i sin logg och behåller av jobben (koden för säker\n"
    "                        utskrift); status 1 när något är fel\n"
    "CUPS_SERVER väljer utskriftssystem, annars klientens eget.\n";

// args: what follows "queue". The exit status: 0 done and nothing wrong
// with the queue, 1 failed or something wrong with it, 2 wrong usage.
int RunQueueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
