/*
 * Checks how a device address is read, how a job goes out over TCP and which print command lines
 * are refused. The sending test plays the device itself: it listens on a loopback port, and a
 * second thread collects bytes until the sender closes while the test thread sends the job in
 * three parts. The listener is then closed and the same port tried again, which gives the failed
 * connection. The address and command line tests are tables of inputs and need no network.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <string>

#include "command/print_options.h"
#include "job/device_connection.h"

namespace {

TEST(DeviceAddress, HostAndPortWithTheRawPortByDefault) {
  struct Case {
    std::string text;
    std::string host;
    int port;  // 0: refused
  };
  // Brackets keep the colons of an IPv6 address apart from the one before the port: "[::1]:515"
  // gives host "::1" and port 515. A colon with no port after it is refused, not given the
  // default.
  const Case cases[] = {
      {"printer.local", "printer.local", 9100},
      {"10.0.0.5:9101", "10.0.0.5", 9101},
      {"[::1]:515", "::1", 515},
      {"[::1]", "::1", 9100},
      {"host:", "", 0},
      {":9100", "", 0},
      {"host:70000", "", 0},
      {"host:0", "", 0},
      {"host:9x", "", 0},
      {"[::1", "", 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto device = ParseDeviceAddress(c.text, error);
    // Port 0 can mark a refusal in the table because "host:0" is itself refused, so no accepted
    // address has it.
    ASSERT_EQ(device.has_value(), c.port != 0) << c.text;
    if (!device) {
      EXPECT_NE(error.find("VÄRD[:PORT]"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(device->host, c.host);
    EXPECT_EQ(device->port, c.port);
  }
}

TEST(DeviceConnection, SendsTheWholeJobRaw) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t length = sizeof address;
  // The port was left 0 for bind, so the system picked a free one. It is read back into address,
  // where both sends below find it.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

  std::string job(300000, '\0');
  // As 7 is odd, each run of 256 bytes holds all 256 values, zero and line ends included. A sender
  // that stops at a zero or changes line ends would show.
  for (std::size_t i = 0; i < job.size(); ++i) job[i] = static_cast<char>(i * 7);
  // In parts, as the host sends a job: header, pages, trailer.
  const std::string_view whole(job);
  const std::array<std::string_view, 3> parts{whole.substr(0, 100), whole.substr(100, 299000), whole.substr(299100)};
  // The reader needs its own thread: 300000 bytes may not fit in the socket buffers, and the
  // sender would then wait for someone to read.
  auto received = std::async(std::launch::async, [listener] {
    std::string bytes;
    pollfd entry{listener, POLLIN, 0};
    if (poll(&entry, 1, 10000) != 1) return bytes;
    const int connection = accept(listener, nullptr, nullptr);
    char buffer[65536];
    for (;;) {
      pollfd data{connection, POLLIN, 0};
      // The wait has a limit because the future from std::async blocks in its destructor until the
      // thread is done; a sender that never closes would otherwise hang the test.
      if (poll(&data, 1, 10000) != 1) break;
      const ssize_t got = read(connection, buffer, sizeof buffer);
      // Zero means that the sender closed, which is the only mark of the job's end.
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(connection);
    return bytes;
  });
  std::string error;
  EXPECT_TRUE(SendJobToDevice({"127.0.0.1", ntohs(address.sin_port)}, parts, error)) << error;
  ASSERT_EQ(received.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(received.get(), job);
  close(listener);

  // Nobody listens on the port any more, so the connection itself must fail and be reported.
  EXPECT_FALSE(SendJobToDevice({"127.0.0.1", ntohs(address.sin_port)}, parts, error));
  EXPECT_NE(error.find("ingen förbindelse"), std::string::npos) << error;
}

TEST(PrintOptions, WrongCommandLinesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"doc.pdf"}, "ange en av -o FIL, --device VÄRD[:PORT] och -d KÖ"},
      {{"-o", "a.prn", "--device", "h", "doc.pdf"}, "ange en av -o FIL, --device VÄRD[:PORT] och -d KÖ"},
      {{"-d", "PLOV", "--device", "h", "doc.pdf"}, "ange en av -o FIL, --device VÄRD[:PORT] och -d KÖ"},
      {{"-d", "", "doc.pdf"}, "-d: köns namn saknas"},
      {{"-o", "a.prn"}, "dokumentet saknas"},
      {{"-o", "a.prn", "a.pdf", "b.pdf"}, "bara ett dokument"},
      {{"-o"}, "-o saknar sitt värde"},
      {{"-o", "a.prn", "--secret", "doc.pdf"}, "okänd flagga"},
      {{"-o", "a.prn", "--password=1", "doc.pdf"}, "aldrig från kommandoraden"},
  };
  // A fragment of the message is enough to match. The first three cases give no destination or
  // two, and both get the same message, since exactly one is wanted.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePrintOptions(c.args, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  const auto ok = ParsePrintOptions({"--device", "10.0.0.5", "--set", "Copies=2", "--color", "doc.pdf"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->device->port, 9100);
  EXPECT_EQ(ok->settings, std::vector<std::string>{"Copies=2"});
  EXPECT_TRUE(ok->color);
}

}  // namespace
