/*
 * Reports the end of a job on standard error and, where a session bus is found, as a desktop
 * notification. The constructor opens a bus connection of its own, tell sends one Notify call over
 * it, and the destructor closes it. Without a connection only the printed line remains, and a
 * failed call is ignored.
 */
#include "agent/job_notices.h"

#include <dbus/dbus.h>

#include <iostream>

namespace {
constexpr const char* AppName = "plovhost";
constexpr int NoticeTimeoutMs = -1;  // the notification server's own
// Keeps a notification server that does not answer from holding up tell for more than two seconds.
constexpr int CallTimeoutMs = 2000;
}  // namespace

struct JobNotices::Bus {
  DBusConnection* connection = nullptr;
  ~Bus() {
    if (connection) dbus_connection_unref(connection);
  }
};

std::string NoticeText(HoldReason reason, const JobEnd& end) {
  if (end.completed) return reason == HoldReason::Recipients ? "lämnat till faxen" : "lämnad till skrivaren";
  // Any outcome but completion reads as stopped, a cancelled job too.
  return end.message.empty() ? "stoppades" : "stoppades: " + end.message;
}

JobNotices::JobNotices() : bus_(std::make_unique<Bus>()) {
  DBusError error;
  dbus_error_init(&error);
  bus_->connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  // libdbus would otherwise end the whole process when the session bus goes away.
  if (bus_->connection) dbus_connection_set_exit_on_disconnect(bus_->connection, false);
  dbus_error_free(&error);
}

JobNotices::~JobNotices() {
  // A private connection has to be closed before its last reference goes. Bus drops that reference
  // afterwards, since bus_ is destroyed after this body.
  if (bus_->connection) dbus_connection_close(bus_->connection);
}

void JobNotices::tell(const HeldJob& job, const JobEnd& end) {
  const std::string summary =
      (job.reason == HoldReason::Recipients ? "Faxjobbet " : "Den säkra utskriften ") + job.title;
  const std::string body = NoticeText(job.reason, end);
  std::cerr << "plovhost agent: " << summary << ": " << body << "\n";
  if (!bus_->connection) return;
  DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                   "org.freedesktop.Notifications", "Notify");
  if (!call) return;
  const char* app = AppName;
  const dbus_uint32_t replaces = 0;
  const char* icon = "printer";
  const char* summaryText = summary.c_str();
  const char* bodyText = body.c_str();
  const dbus_int32_t timeout = NoticeTimeoutMs;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(call, &args);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summaryText);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
  // Notify has a fixed signature, so the empty lists of actions and hints must still be sent, in
  // this order.
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
  dbus_message_iter_close_container(&args, &actions);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
  dbus_message_iter_close_container(&args, &hints);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_->connection, call, CallTimeoutMs, &error);
  if (reply) dbus_message_unref(reply);
  dbus_error_free(&error);
  dbus_message_unref(call);
}
