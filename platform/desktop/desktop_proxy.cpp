// Proxies: local windows that stand for windows of another process. A
// proxy of a dialog has a proxy for each of its controls, so that
// GetDlgItem finds them; enabling a proxy enables the remote window.
#include <signal.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <utility>

#include "desktop_services.h"
#include "window_system.h"

namespace plat::detail {
namespace {

// Handles are numbers of their own process, so the pid is part of the identity; the defaulted
// comparison makes two equal only when pid and handle both match.
struct Remote {
  int pid = 0;
  Wnd wnd = NoWnd;
  auto operator<=>(const Remote&) const = default;
};

// Keyed by the local handle. MakeProxy adds an entry and the proxy's WM_DESTROY removes it.
std::map<Wnd, Remote>& Remotes() {
  static std::map<Wnd, Remote> instance;
  return instance;
}

class ProxyClass : public WindowClass {
 public:
  explicit ProxyClass(Remote remote) : remote_(remote) {}
  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    switch (msg) {
      case WM_ENABLE:
        RequestDesktop(remote_.pid, "enable " + std::to_string(remote_.wnd) + (wParam ? " 1" : " 0"));
        return 0;
      case WM_DESTROY: Remotes().erase(self.handle); return 0;
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

 private:
  Remote remote_;
};

// A linear search by target; entries whose local window is gone are passed over.
Wnd FindProxy(Remote remote) {
  for (const auto& [local, target] : Remotes())
    if (target == remote && Find(local)) return local;
  return NoWnd;
}

Wnd MakeProxy(Remote remote, Wnd parent, int id) {
  auto window = std::make_unique<Window>();
  window->parent = parent;
  window->id = id;
  window->behaviour = std::make_unique<ProxyClass>(remote);
  Wnd local = Add(std::move(window));
  Remotes()[local] = remote;
  if (Window* dialog = Find(parent)) dialog->children.push_back(local);
  return local;
}

// Signal 0 delivers nothing and only tests whether the process could be signalled, so one that may
// not be signalled counts as not alive. Zero and negative ids would address process groups.
bool Alive(int pid) { return pid > 0 && kill(pid, 0) == 0; }

}  // namespace

bool IsProxy(Wnd wnd) { return Remotes().count(wnd) != 0 && Find(wnd); }

Wnd RemoteForeground() {
  std::optional<ForegroundRecord> record = ReadForegroundRecord();
  if (!record || record->pid == getpid() || !Alive(record->pid)) return NoWnd;
  std::optional<std::string> reply = RequestDesktop(record->pid, "describe " + std::to_string(record->wnd));
  std::istringstream in(reply.value_or(""));
  std::string status;
  int enabled = 0;
  if (!(in >> status >> enabled) || status != "ok") return NoWnd;

  const Remote dialog{record->pid, record->wnd};
  Wnd proxy = FindProxy(dialog);
  if (proxy == NoWnd) proxy = MakeProxy(dialog, NoWnd, -1);
  Find(proxy)->enabled = enabled != 0;
  for (std::string control; in >> control;) {
    std::istringstream fields(control);
    int id = 0;
    unsigned long handle = 0;
    char colon = 0;
    if (!(fields >> id >> colon >> handle) || colon != ':') continue;
    const Remote child{record->pid, static_cast<Wnd>(handle)};
    if (FindProxy(child) == NoWnd) MakeProxy(child, proxy, id);
  }
  return proxy;
}

bool ForegroundRemote(Wnd proxy) {
  auto it = Remotes().find(proxy);
  if (it == Remotes().end()) return false;
  // An absent reply compares unequal to "ok", so an unreachable process gives false.
  return RequestDesktop(it->second.pid, "foreground " + std::to_string(it->second.wnd)) == "ok";
}

bool PostRemote(Wnd proxy, unsigned msg, WParam wParam, LParam lParam) {
  auto it = Remotes().find(proxy);
  if (it == Remotes().end()) return false;
  std::ostringstream request;
  request << "post " << it->second.wnd << ' ' << msg << ' ' << static_cast<unsigned long long>(wParam) << ' '
          << static_cast<long long>(lParam);
  return RequestDesktop(it->second.pid, request.str()) == "ok";
}

}  // namespace plat::detail
