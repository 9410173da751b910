// The constant texts of the PJL job header and trailer, written without a
// terminator. The line endings are mixed on purpose: the device expects
// exactly these bytes.
#pragma once
#include <string_view>

inline constexpr std::string_view PJL_CommentStartJob = "@PJL COMMENT - Job started at \"";
inline constexpr std::string_view PJL_CommentEndJob = "@PJL COMMENT - Job ended at \"";
inline constexpr std::string_view PJL_TimeEnd = "\"\r\n";
inline constexpr std::string_view PJL_JobAccount = "@PJL JOBINFO ACCTUSER=\"@";
inline constexpr std::string_view PJL_ClientID = "@PJL JOBINFO JOBCLIENTID = ";
inline constexpr std::string_view PJL_PrintUserID = "@PJL SET USERNAME=\"";
inline constexpr std::string_view PJL_PrintDocName = "@PJL SET JOBNAME=\"";
inline constexpr std::string_view PJL_PrintPassword = "@PJL SET HOLDKEY=\"";
inline constexpr std::string_view PJL_PrintSecure = "@PJL SET HOLD=STORE\r\n";
inline constexpr std::string_view PJL_PrintSample = "@PJL SET HOLD=PROOF\r\n";
inline constexpr std::string_view PJL_FaxNumber = "@PJL TELRIN FAXNUM = ";
inline constexpr std::string_view PJL_FaxRes = "@PJL TELRIN FAXRES = ";
inline constexpr std::string_view PJL_TxReport = "@PJL TELRIN TXRPT = ";
inline constexpr std::string_view PJL_TxHeader = "@PJL TELRIN TXHDR = ";
inline constexpr std::string_view PJL_DelaySend = "@PJL TELRIN DELAYSEND = ";
inline constexpr std::string_view PJL_CollateQty = "@PJL SET QTY=";
inline constexpr std::string_view PJL_CommandEnd = "\r\n";

// Keywords by FaxDocSettings resolution (0 to 3) and transmission report (0 to 2).
inline constexpr std::string_view ResString[] = {"NORMAL", "FINE", "SUPERFINE", "ULTRAFINE"};
inline constexpr std::string_view RptString[] = {"ON", "ONERROR", "OFF"};
