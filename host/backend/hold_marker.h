// What the fax queue's filter sends its backend instead of a job that must
// wait for its owner: the marker and the reason, nothing else. The backend
// then holds the job in the scheduler with the reason as its message, which
// the print dialogs show and the session agent looks for.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The prefix of a fax queue's device URI: "plov:" and the device's own URI.
inline constexpr std::string_view HoldingUriPrefix = "plov:";

enum class HoldReason { Recipients, HoldKey };

inline constexpr std::string_view HoldMarker = "\x1B%-12345X@PJL COMMENT PLOV HOLD ";

inline constexpr std::string_view RecipientsReasonText =
    "Faxjobbet väntar på mottagare: ange dem i dialogrutan som visas, eller med plovhost release";
inline constexpr std::string_view HoldKeyReasonText =
    "Den säkra utskriften väntar på sin kod: ange den i dialogrutan som visas, eller med plovhost release";

constexpr std::string_view ReasonText(HoldReason reason) {
  return reason == HoldReason::Recipients ? RecipientsReasonText : HoldKeyReasonText;
}

// The whole of what the filter writes for the reason.
inline std::string HoldMarkerFor(HoldReason reason) {
  return std::string(HoldMarker) + (reason == HoldReason::Recipients ? "recipients" : "hold-key") + "\n";
}

// The reason of a job's message as the backend left it; nothing for any other message.
inline std::optional<HoldReason> HoldReasonOf(std::string_view message) {
  for (HoldReason reason : {HoldReason::Recipients, HoldReason::HoldKey}) {
    if (message == ReasonText(reason)) return reason;
  }
  return std::nullopt;
}
