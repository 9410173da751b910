// The library's entry points: the person at the screen, and pictures of
// dialogs. The toolkit's application is made on first use, when the display
// named by the environment answers.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <string>

#include "plat/screen.h"
#include "screen_user.h"
#include "toolkit_texts.h"
#include "window_picture.h"

namespace screen {
namespace {

bool SocketAnswers(const std::string& path) {
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

// The toolkit ends the process when it cannot open the display, so look
// first: a local X display's socket, or the Wayland compositor's.
bool DisplayAnswers() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    std::string name = display;
    if (name.rfind("unix:", 0) == 0) name = name.substr(4);
    if (name.empty() || name[0] != ':') return true;  // a display over the network: the toolkit will tell
    std::string number = name.substr(1, name.find('.') == std::string::npos ? std::string::npos : name.find('.') - 1);
    return SocketAnswers("/tmp/.X11-unix/X" + number);
  }
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!wayland || !*wayland) return false;
  if (wayland[0] == '/') return SocketAnswers(wayland);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && SocketAnswers(std::string(runtime) + "/" + wayland);
}

bool EnsureApplication() {
  if (qApp) return true;
  if (!DisplayAnswers()) return false;
  static int argc = 1;
  static char name[] = "plov";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  // The toolkit's own texts (the file dialog's) in Swedish where they exist.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // Asked first: the texts that catalogue lacks.
  QApplication::installTranslator(new ToolkitTexts(qApp));
  QApplication::setQuitOnLastWindowClosed(false);
  return true;
}

ScreenAgent* Agent() {
  static ScreenAgent* made = EnsureApplication() ? new ScreenAgent : nullptr;
  return made;
}

}  // namespace
}  // namespace screen

extern "C" __attribute__((visibility("default"))) plat::UserAgent* PlovCreateScreenUser() { return screen::Agent(); }

extern "C" __attribute__((visibility("default"))) bool PlovSaveWindowPicture(plat::Wnd dialog, const char* pngPath) {
  screen::ScreenAgent* agent = screen::Agent();
  return agent && screen::SaveWindowPicture(*agent, dialog, pngPath);
}
