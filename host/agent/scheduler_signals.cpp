/*
 * Uses signals on a private system bus connection purely as a wake-up. listen() hands out an
 * object only when both the connection and the match rule succeeded, so wait() and connected() use
 * the connection without a null check.
 */
#include "agent/scheduler_signals.h"

#include <dbus/dbus.h>

#include <chrono>

namespace {
constexpr const char* NotifierInterface = "org.cups.cupsd.Notifier";
}  // namespace

struct SchedulerSignals::Bus {
  DBusConnection* connection = nullptr;
  // A private libdbus connection must be closed before its last reference is dropped.
  ~Bus() {
    if (!connection) return;
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};

SchedulerSignals::SchedulerSignals(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}
SchedulerSignals::~SchedulerSignals() = default;

std::unique_ptr<SchedulerSignals> SchedulerSignals::listen() {
  DBusError error;
  dbus_error_init(&error);
  auto bus = std::make_unique<Bus>();
  bus->connection = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
  if (bus->connection) {
    // Otherwise libdbus ends the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus->connection, false);
    dbus_bus_add_match(bus->connection, "type='signal',interface='org.cups.cupsd.Notifier'", &error);
  }
  const bool listening = bus->connection && !dbus_error_is_set(&error);
  dbus_error_free(&error);
  if (!listening) return nullptr;
  return std::unique_ptr<SchedulerSignals>(new SchedulerSignals(std::move(bus)));
}

bool SchedulerSignals::connected() const { return dbus_connection_get_is_connected(bus_->connection); }

bool SchedulerSignals::wait(int ms) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    bool signalled = false;
    // Empties the queue first, so a burst of signals gives one wake-up. Other messages do not end
    // the wait: if one comes after 300 of 1000 ms, the next read waits at most the remaining 700.
    while (DBusMessage* message = dbus_connection_pop_message(bus_->connection)) {
      signalled = signalled || (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL &&
                                dbus_message_has_interface(message, NotifierInterface));
      dbus_message_unref(message);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (signalled || left <= 0 || !connected()) return signalled;
    dbus_connection_read_write(bus_->connection, static_cast<int>(left));
  }
}
