/*
 * Starts a private dbus-daemon and answers Notify calls on a thread of its own. The constructor
 * waits first for the daemon's socket and then for the thread to own the bus name, so an address
 * that is not empty means the server can be called. From then on the thread adds to notices_ under
 * mutex_, and notice() polls the same list from the test's thread; the flags and the signal count
 * are atomics. The destructor goes backwards: the thread, the daemon, then the folder.
 */
#include "notification_server.h"

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr const char* Name = "org.freedesktop.Notifications";
}  // namespace

NotificationServer::NotificationServer(Users users) {
  char folder[] = "/tmp/plov-bus-XXXXXX";
  if (!mkdtemp(folder)) {
    why_ = "no scratch folder";
    return;
  }
  folder_ = folder;
  // mkdtemp makes a folder for its owner alone; other users must be able to pass through it to
  // reach the socket of a bus for every user.
  chmod(folder, 0755);
  const std::string socket = folder_ + "/bus";
  std::vector<std::string> argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--address=unix:path=" + socket};
  if (users == Users::Every) {
    std::ofstream(folder_ + "/bus.conf")
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>system</type><listen>unix:path="
        << socket
        << "</listen><auth>EXTERNAL</auth>"
           "<policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/><allow send_destination=\"*\"/>"
           "<allow receive_sender=\"*\"/></policy></busconfig>\n";
    argv = {"dbus-daemon", "--config-file=" + folder_ + "/bus.conf", "--nofork", "--nopidfile"};
  }
  // args points into the strings of argv, so argv must stay unchanged from here until the spawn.
  // The null pointer ends the list.
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  if (posix_spawnp(&bus_, "dbus-daemon", nullptr, nullptr, args.data(), environ) != 0) {
    bus_ = -1;
    why_ = "dbus-daemon cannot be started (package dbus-daemon, make deps)";
    return;
  }
  // One deadline serves both waits: if the socket takes 4 s to appear, 6 s are left for the name.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(socket) && Clock::now() < deadline) usleep(10000);
  // serve() reads the address, so it is set before the thread starts.
  address_ = "unix:path=" + socket;
  thread_ = std::thread([this] { serve(); });
  while (!named_ && Clock::now() < deadline) usleep(10000);
  if (!named_) {
    why_ = "the notification server did not get its name on the test's bus";
    address_.clear();
  }
}

NotificationServer::~NotificationServer() {
  // The thread is joined while the daemon still runs, so it closes its connection on a living bus.
  // waitpid then makes sure the daemon is gone before its folder is removed.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (bus_ > 0) {
    kill(bus_, SIGTERM);
    waitpid(bus_, nullptr, 0);
  }
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

void NotificationServer::serve() {
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* connection = nullptr;
  for (int tries = 0; tries < 200 && !connection; ++tries) {
    connection = dbus_connection_open_private(address_.c_str(), &error);
    // A private connection has to be closed before its last reference is dropped, also when only
    // the registration failed. Up to 200 tries, 20 ms apart, cover a daemon that is not answering
    // yet.
    if (connection && !dbus_bus_register(connection, &error)) {
      dbus_connection_close(connection);
      dbus_connection_unref(connection);
      connection = nullptr;
    }
    dbus_error_free(&error);
    if (!connection) usleep(20000);
  }
  if (!connection) return;
  // Without queueing the name is either owned at once or refused, and only ownership sets named_,
  // which the constructor waits for.
  named_ = dbus_bus_request_name(connection, Name, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
           DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
  dbus_error_free(&error);
  dbus_bus_add_match(connection, "type='signal',interface='org.cups.cupsd.Notifier'", &error);
  dbus_error_free(&error);
  dbus_uint32_t next = 1;
  while (!stopping_) {
    // Waits at most 50 ms for traffic, which bounds how long the destructor waits for an idle
    // thread to see stopping_.
    dbus_connection_read_write(connection, 50);
    while (DBusMessage* message = dbus_connection_pop_message(connection)) {
      if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL &&
          dbus_message_has_interface(message, "org.cups.cupsd.Notifier")) {
        ++schedulerSignals_;
      }
      if (dbus_message_is_method_call(message, Name, "Notify")) {
        DBusMessageIter args;
        dbus_message_iter_init(message, &args);
        Notice notice;
        // Notify's first five arguments are the application, the id to replace, the icon, the
        // summary and the body, so fields 3 and 4 are kept. The id is a number and is skipped by
        // the type check; the loop still steps past it. The texts belong to the message and are
        // copied into the notice before it is released.
        for (int field = 0; field < 5; ++field, dbus_message_iter_next(&args)) {
          if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING) continue;
          const char* text = nullptr;
          dbus_message_iter_get_basic(&args, &text);
          if (field == 3) notice.summary = text;
          if (field == 4) notice.body = text;
        }
        {
          std::lock_guard lock(mutex_);
          notices_.push_back(notice);
        }
        DBusMessage* reply = dbus_message_new_method_return(message);
        const dbus_uint32_t id = next++;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
      }
      dbus_message_unref(message);
    }
  }
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}

NotificationServer::Notice NotificationServer::notice(std::size_t n) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    {
      std::lock_guard lock(mutex_);
      // n counts from 1 and must not be 0. Notices stay in the list, so the same n gives the same
      // notice again; a copy is returned because the thread may move the list as it grows.
      if (notices_.size() >= n) return notices_[n - 1];
    }
    usleep(20000);
  }
  return {};
}
