// The finished job sent raw to a device over TCP (port 9100 by default).
#pragma once
#include <optional>
#include <string>
#include <span>
#include <string_view>

struct DeviceAddress {
  std::string host;
  int port = 9100;
};

// "HOST", "HOST:PORT" or "[IPV6]:PORT".
std::optional<DeviceAddress> ParseDeviceAddress(const std::string& text, std::string& error);

// Connects, sends every byte and closes; each wait is bounded.
bool SendJobToDevice(const DeviceAddress& device, std::span<const std::string_view> parts, std::string& error);
