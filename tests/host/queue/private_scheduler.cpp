/*
 * Builds a cupsd setup in a scratch folder, runs it as a child process and drives it with the CUPS
 * command-line tools, while a TCP listener stands in for the printer. start() writes folders,
 * links and configuration, spawns cupsd and polls its port. Queue and wait methods come after it,
 * since lpadmin and lpstat find this scheduler by the CUPS_SERVER it sets. Job progress is polled
 * from the error log or lpstat. The listener's thread collects the bytes of a connection into a
 * list under a mutex, which job() and received() read.
 */
#include "private_scheduler.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened reads as empty, so polling a log that cupsd has not created yet
// just finds no text.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. The
// socket is closed again so that another program can bind the number; 0 means that the bind or the
// lookup failed.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

// A completed connect shows that something listens on the port; no request is sent.
bool Answers(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

// Looks in fixed folders instead of PATH, which often lacks the sbin folders for ordinary users.
// The result points into one static string, so the next call overwrites it.
const char* FindProgram(const char* name) {
  for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
    static std::string path;
    path = std::string(folder) + name;
    if (access(path.c_str(), X_OK) == 0) return path.c_str();
  }
  return nullptr;
}

}  // namespace

int FreeLoopbackPort() { return FreePort(); }

// cupsd has to end first, as it writes into the folder being removed. An empty root_ means that
// start() made no folder.
PrivateScheduler::~PrivateScheduler() {
  stop();
  std::error_code ignored;
  if (!root_.empty()) fs::remove_all(root_, ignored);
}

bool PrivateScheduler::start(const std::string& filter, std::string& why, const std::vector<std::string>& passed,
                             const std::string& settings) {
  const char* cupsd = FindProgram("cupsd");
  if (!cupsd) {
    why = "cupsd is not installed (Debian package cups-daemon)";
    return false;
  }
  char folder[] = "/tmp/plov-cupsd-XXXXXX";
  if (!mkdtemp(folder)) {
    why = "no scratch folder";
    return false;
  }
  root_ = folder;
  // The filters run as the scheduler's user, who must reach the folders.
  chmod(folder, 0755);
  // create_directories returns false for a folder that already exists, so a parent must stand
  // before its children: with "bin/filter" first, "bin" would count as a failure.
  for (const char* sub : {"conf", "log", "spool", "cache", "state", "bin", "bin/filter", "bin/backend"}) {
    std::error_code failed;
    if (!fs::create_directories(root_ + "/" + sub, failed)) {
      why = "no folder " + root_ + "/" + sub + ": " + failed.message();
      return false;
    }
  }
  // ServerBin below points at this bin folder, so cupsd looks here for its own helpers too. A link
  // that cannot be made is passed over.
  for (const char* sub : {"daemon", "notifier", "cgi-bin", "monitor"}) {
    std::error_code ignored;
    fs::create_symlink(std::string("/usr/lib/cups/") + sub, root_ + "/bin/" + sub, ignored);
  }
  // The build's filter, and the system's other filters beside it so that
  // other documents convert as usual; an installed plovfilter stays out.
  std::error_code failed;
  fs::create_symlink(filter, root_ + "/bin/filter/plovfilter", failed);
  if (failed) {
    why = "the filter " + filter + " cannot be linked into the scheduler's folder: " + failed.message();
    return false;
  }
  // A name already linked makes create_symlink fail into `taken`, which is ignored; that is why
  // the build's link must be made before this loop. If the system folder cannot be read, the loop
  // runs zero times.
  for (const auto& entry : fs::directory_iterator("/usr/lib/cups/filter", failed)) {
    std::error_code taken;
    fs::create_symlink(entry.path(), root_ + "/bin/filter/" + entry.path().filename().string(), taken);
  }
  // The build's backends, and the system's beside them; an installed plov stays out.
  for (const std::string& backend : backends_) {
    // Linked under its file name, which is also the URI scheme cupsd looks it up by. Two added
    // backends with the same file name make start() fail here.
    fs::create_symlink(backend, root_ + "/bin/backend/" + fs::path(backend).filename().string(), failed);
    if (failed) {
      why = "the backend " + backend + " cannot be linked into the scheduler's folder: " + failed.message();
      return false;
    }
  }
  for (const auto& entry : fs::directory_iterator("/usr/lib/cups/backend", failed)) {
    std::error_code taken;
    fs::create_symlink(entry.path(), root_ + "/bin/backend/" + entry.path().filename().string(), taken);
  }
  const int port = FreePort();
  server_ = "127.0.0.1:" + std::to_string(port);
  std::ofstream config(root_ + "/conf/cupsd.conf");
  // Also the local socket, where a client is known by its process's user;
  // and the stock policy "authenticated" (as Debian's DefaultAuthType Basic
  // makes it), under which only a job's owner may touch the job.
  socket_ = root_ + "/cups.sock";
  const std::string owner = " AuthType Basic\n  Require user @OWNER @SYSTEM\n  Order deny,allow\n";
  config << "Listen " << socket_ << "\n<Policy authenticated>\n"
         << " <Limit Hold-Job Release-Job Restart-Job Set-Job-Attributes CUPS-Move-Job CUPS-Get-Document Cancel-Job "
            "CUPS-Authenticate-Job>\n "
         << owner << " </Limit>\n <Limit All>\n  Order deny,allow\n </Limit>\n</Policy>\n";
  // MaxLogSize 0 turns log rotation off, so error_log keeps the lines of earlier jobs for jobLog()
  // to find.
  config << "Listen " << server_ << "\n"
         << settings
         << "MaxLogSize 0\nBrowsing Off\nWebInterface No\n"
            "DefaultAuthType None\nJobRetryLimit 0\nErrorPolicy abort-job\n"
            "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
            "<Policy default>\n <Limit All>\n  Order deny,allow\n </Limit>\n"
            "</Policy>\n";
  config.close();
  std::ofstream files(root_ + "/conf/cups-files.conf");
  // Each pair becomes a directive with an absolute path under root_, such as "CacheDir
  // /tmp/plov-cupsd-XXXXXX/cache" with the X's replaced by mkdtemp.
  for (const auto& [key, sub] : {std::pair{"AccessLog", "log/access_log"},
                                 {"ErrorLog", "log/error_log"},
                                 {"PageLog", "log/page_log"},
                                 {"RequestRoot", "spool"},
                                 {"CacheDir", "cache"},
                                 {"StateDir", "state"},
                                 {"ServerBin", "bin"}}) {
    files << key << " " << root_ << "/" << sub << "\n";
  }
  if (geteuid() == 0) files << "User lp\nGroup lp\n";
  // cupsd gives filters a limited environment of its own, so a variable has to be named by SetEnv
  // to reach them. One that is unset here gets no line.
  for (const std::string& name : passed) {
    if (const char* value = getenv(name.c_str())) files << "SetEnv " << name << " " << value << "\n";
  }
  files.close();

  const std::string configPath = root_ + "/conf/cupsd.conf", filesConfig = root_ + "/conf/cups-files.conf";
  const std::string output = root_ + "/log/cupsd.out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The order matters: descriptor 1 is opened on the file first, then 2 is made a copy of it, so
  // both streams land in cupsd.out for the failure message below.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> argv = {cupsd, "-f", "-c", configPath, "-s", filesConfig};
  // These pointers lead into the strings of argv, which must stay unchanged until the spawn; the
  // null ends the list.
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, cupsd, &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    pid_ = -1;
    why = "cupsd could not be started";
    return false;
  }
  setenv("CUPS_SERVER", server_.c_str(), 1);
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  // waitpid with WNOHANG returns 0 while cupsd runs and its pid once it has exited, so a rejected
  // configuration ends the wait early instead of after 15 seconds.
  while (!Answers(port)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_ || Clock::now() > deadline) {
      pid_ = -1;
      why = "cupsd did not start: " + ReadAll(output) + log("error_log");
      return false;
    }
    usleep(20000);
  }
  return true;
}

// The guard makes a second call harmless, as when a test stops the scheduler before the destructor
// does. It also keeps -1 from kill(), where it would address every process the user may signal.
// The wait for cupsd's exit has no time limit.
void PrivateScheduler::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string PrivateScheduler::log(const std::string& name) const { return ReadAll(root_ + "/log/" + name); }

bool PrivateScheduler::addQueue(const std::string& name, int port, const std::string& ppd, std::string& why) {
  std::vector<std::string> argv = {"lpadmin", "-p", name,
                                   "-E",      "-v", "socket://127.0.0.1:" + std::to_string(port) + "/?snmp=false"};
  if (!ppd.empty()) {
    argv.push_back("-P");
    argv.push_back(ppd);
  }
  const ProgramRun run = RunProgram(argv);
  why = run.err;
  return run.status == 0;
}

// Unlike the overload taking a port, this one passes -P even for an empty `ppd`, so it is not the
// way to make a raw queue.
bool PrivateScheduler::addQueue(const std::string& name, const std::string& deviceUri, const std::string& ppd,
                                std::string& why) {
  const ProgramRun run = RunProgram({"lpadmin", "-p", name, "-E", "-v", deviceUri, "-P", ppd});
  why = run.err;
  return run.status == 0;
}

std::string PrivateScheduler::jobLog(int job) const {
  // The closing bracket keeps job 1 from matching the lines of "[Job 12]".
  const std::string mark = "[Job " + std::to_string(job) + "] ";
  std::istringstream all(log("error_log"));
  std::string lines;
  for (std::string line; std::getline(all, line);) {
    if (line.find(mark) == std::string::npos) continue;
    // The scheduler writes a filter's quotes as \".
    for (std::size_t at; (at = line.find("\\\"")) != std::string::npos;) line.erase(at, 1);
    lines += line + "\n";
  }
  return lines;
}

// Rereads the whole log every 50 ms. Quotes in `text` are written plainly, since jobLog() has
// already removed the backslashes before them.
bool PrivateScheduler::waitForLog(int job, const std::string& text) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    if (jobLog(job).find(text) != std::string::npos) return true;
    usleep(50000);
  }
  return false;
}

bool PrivateScheduler::waitCompleted(const std::string& queue, int job) {
  // The trailing space ends the number: "PLOV-1 " does not match the line of PLOV-12. lpstat
  // counts aborted and cancelled jobs as completed too, so true does not mean that the job
  // printed.
  const std::string id = queue + "-" + std::to_string(job) + " ";
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    const ProgramRun run = RunProgram({"lpstat", "-W", "completed", "-o", queue});
    if (run.out.find(id) != std::string::npos) return true;
    usleep(100000);
  }
  return false;
}

LoopbackDevice::LoopbackDevice() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is left at 0 for the kernel to choose. The thread starts last, once the listener and
  // port_ are set.
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 8);
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

// The listener is closed only after the join, because serve() polls it until it sees the flag.
LoopbackDevice::~LoopbackDevice() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void LoopbackDevice::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The 50 ms timeout lets the loop notice stopping_ when nobody connects.
    if (poll(&ready, 1, 50) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::string bytes;
    char block[65536];
    // Reads until the sender closes, one connection at a time, so jobs_ follows the order of
    // acceptance. A connection that sends nothing still adds an empty entry. The lock is taken
    // only afterwards, so a slow sender does not block job() or received().
    for (ssize_t got; (got = read(connection, block, sizeof block)) > 0;)
      bytes.append(block, static_cast<std::size_t>(got));
    close(connection);
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(bytes));
  }
}

std::string LoopbackDevice::job(int n) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    {
      std::lock_guard lock(mutex_);
      // Connection 1 is at index 0. The string is copied under the lock, since a later push_back
      // may move the entries.
      if (static_cast<int>(jobs_.size()) >= n) return jobs_[static_cast<std::size_t>(n - 1)];
    }
    usleep(20000);
  }
  // A timeout gives the same empty string as a connection without data; received() tells them
  // apart.
  return {};
}

int LoopbackDevice::received() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size());
}
