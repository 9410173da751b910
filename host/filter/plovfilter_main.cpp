// plovfilter: the print queue's filter. The scheduler runs it as
//   plovfilter JOB USER TITLE COPIES OPTIONS [FILE]
// with a PDF or PostScript document (the file, else standard input); it builds
// the job data from the queue's defaults and the job's options, runs both
// add-ons as the host does and writes the framed job to standard output.
// Status goes to standard error as the scheduler reads it: PAGE: lines for
// each page and copy, INFO: and ERROR: lines.
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "backend/hold_marker.h"
#include "command/device_user.h"
#include "filter/cancellation.h"
#include "driver/addon_library.h"
#include "filter/fax_options.h"
#include "filter/job_options.h"
#include "filter/queue_options.h"
#include "host_records.h"
#include "job/print_job.h"
#include "plat/standard_options.h"
#include "plat/system.h"
#include "plat/text.h"
#include "recipients/command_line_recipients.h"
#include "recipients/recipient_attributes.h"
#include "secrets/hold_key.h"
#include "secrets/secret_scope.h"

namespace {

constexpr const char* Usage =
    "användning: plovfilter JOBB ANVÄNDARE TITEL EXEMPLAR FLAGGOR [FIL]\n"
    "Utskriftskön PLOV:s filter: kör fax- och utskriftstilläggen för ett jobb från CUPS och skriver\n"
    "det färdiga jobbet på standardutmatningen. Startas av CUPS.\n";

int Fail(const std::string& message) {
  std::cerr << "ERROR: " << message << "\n";
  return 1;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Directory(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

bool MakeDirectories(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// Each queue keeps its settings in a Windows directory of its own: under the
// scheduler's state directory where the filter may write there, else under
// its cache directory (the state directory is the scheduler's alone in a
// default installation). Run by hand (cupsfilter names neither), or for a
// queue whose name is no folder's, the job gets a private folder under
// TMPDIR, removed when it is done.
class QueueDirectory {
 public:
  QueueDirectory() {
    const std::string queue = Environment("PRINTER");
    const bool named = !queue.empty() && queue.find('/') == std::string::npos && !queue.starts_with(".");
    for (const char* root : {"CUPS_STATEDIR", "CUPS_CACHEDIR"}) {
      const std::string base = Environment(root);
      if (!named || base.empty()) continue;
      const std::string directory = base + "/plov/" + queue;
      if (MakeDirectories(directory) && access(directory.c_str(), W_OK) == 0) {
        use(directory);
        return;
      }
    }
    const std::string tmp = Environment("TMPDIR");
    std::string folder = (tmp.empty() ? "/tmp" : tmp) + "/plovfilter-XXXXXX";
    if (!MakeRemovedFolder(folder)) return;
    private_ = folder;
    use(folder);
  }
  ~QueueDirectory() {
    if (!private_.empty()) RemoveMade(private_);
  }
  QueueDirectory(const QueueDirectory&) = delete;
  QueueDirectory& operator=(const QueueDirectory&) = delete;
  bool ready() const { return ready_; }

 private:
  void use(const std::string& directory) {
    plat::SetSetting("PLOV_WINDIR", directory);
    ready_ = true;
  }
  std::string private_;
  bool ready_ = false;
};

// The add-ons in lib/plov of the tree the filter belongs to
// (lib/cups/filter/plovfilter), in the build tree as once installed.
std::string AddOnDirectory() { return Directory(plat::ToUtf8(plat::GetModuleFileName(nullptr))) + "../../plov/"; }

// The document as a file: the one named, else standard input copied into the
// scheduler's temporary directory, removed again when the job is done.
class Document {
 public:
  Document(int argc, char** argv) {
    if (argc == 7) {
      path_ = argv[6];
      return;
    }
    const std::string tmp = Environment("TMPDIR");
    std::string name = (tmp.empty() ? "/tmp" : tmp) + "/plovfilter-XXXXXX";
    const int fd = MakeRemovedFile(name);
    if (fd < 0) return;
    temporary_ = name;
    std::vector<char> block(1 << 16);
    while (std::cin.read(block.data(), static_cast<std::streamsize>(block.size())), std::cin.gcount() > 0) {
      if (write(fd, block.data(), static_cast<std::size_t>(std::cin.gcount())) != std::cin.gcount()) {
        close(fd);
        return;
      }
    }
    if (close(fd) == 0) path_ = name;
  }
  ~Document() {
    if (!temporary_.empty()) RemoveMade(temporary_);
  }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_, temporary_;
};

// The queue's defaults, then the job's options over them, then the copies.
// What is installed in the printer is the administrator's: it comes from the
// queue's description alone.
bool ApplyQueueOptions(HostSettings& settings, const OptionMap& options, const char* copies, std::string& error) {
  const OptionMap defaults = ReadDescriptionDefaults(Environment("PPD"));
  for (const QueueOption& option : QueueOptions()) {
    auto given = options.find(option.keyword);
    if (option.installable && given != options.end()) {
      std::cerr << "INFO: " << option.keyword << " ställs in för kön av administratören; jobbets värde används inte\n";
      given = options.end();
    }
    const auto standing = defaults.find(option.keyword);
    if (given == options.end() && standing == defaults.end()) continue;
    const std::string& value = given != options.end() ? given->second : standing->second;
    const std::optional<std::string> setting = SettingFor(option, value, error);
    if (!error.empty()) return false;
    if (setting && !ApplySetting(settings, *setting, error)) return false;
  }
  return ApplySetting(settings, std::string("Copies=") + copies, error);
}

// A fax queue's backend (device URI "plov:...") holds a job that lacks what
// only its owner can give; the owner's session agent or plovhost release
// gives it and releases the job.
bool HeldForItsOwner() { return Environment("DEVICE_URI").starts_with(HoldingUriPrefix); }

// The backend gives the reason; said here too, the scheduler would clear it.
int SendHoldMarker(HoldReason reason) {
  std::cout << HoldMarkerFor(reason) << std::flush;
  return std::cout ? 0 : Fail("jobbet kunde inte skrivas till skrivaren");
}

bool Given(const OptionMap& options, const char* name) { return options.find(name) != options.end(); }

// Recipients make the job a fax, and a fax needs recipients.
bool TakeRecipients(HostSettings& settings, const OptionMap& options, FaxRequest& fax, std::string& error) {
  // A released job's recipients first: the checks of the options see them.
  if (auto given = options.find(RecipientsAttribute); given != options.end()) {
    if (!TakeRecipientAttribute(given->second, fax, error)) return false;
  }
  // Numbers typed into the print dialog's field join the recipient list.
  OptionMap given = options;
  if (auto field = options.find(FaxNumbersKeyword); field != options.end()) {
    if (const std::optional<std::string> numbers = CustomText(field->second)) {
      std::string& list = given[RecipientOptionName];
      list = list.empty() ? *numbers : list + ";" + *numbers;
    }
  }
  if (!FaxRequestFromOptions(given, fax, error)) return false;
  if (!fax.empty()) {
    if (Given(options, OutputModeKeyword) && settings.job.outputMode != OutputModeFax) {
      error = std::string("mottagarna hör bara till ett faxjobb (") + OutputModeKeyword + "=Fax)";
      return false;
    }
    settings.job.outputMode = OutputModeFax;
  }
  if (settings.job.outputMode == OutputModeFax && fax.recipients.empty()) {
    if (HeldForItsOwner()) return true;
    error = std::string("faxjobbet har inga mottagare: ange phone=NUMMER eller ") + RecipientOptionName +
            "=\"Namn <nummer>\"";
    return false;
  }
  return true;
}

// The hold key of a secure print: the queue's passcode option, else the job
// password the scheduler passes on. A key that is given must be one the
// device takes, and a job that gives one is held: a key whose job lost its
// output mode (a job password with a NUL cuts the options there) is still
// a secure print. Never written anywhere but into the job.
bool TakeHoldKey(HostSettings& settings, const OptionMap& options, std::string& key, std::string& error) {
  std::optional<std::string> given;
  const char* source = HoldKeyKeyword;
  if (auto passcode = options.find(HoldKeyKeyword); passcode != options.end()) given = CustomText(passcode->second);
  if (auto password = options.find(JobPasswordOption); !given && password != options.end()) {
    given = password->second;
    source = JobPasswordOption;
  }
  int& mode = settings.job.outputMode;
  if (!given) {
    if (mode != OutputModeSecure || HeldForItsOwner()) return true;
    error =
        "säker utskrift kräver en kod: ange " + std::string(HoldKeyKeyword) + "=Custom.KOD eller " + JobPasswordOption;
    return false;
  }
  std::optional<std::string> checked = CheckHoldKey(*given, error);
  if (!checked) {
    error = std::string(source) + ": " + error;
    return false;
  }
  if (mode != OutputModeSecure && (mode != 0 || Given(options, OutputModeKeyword))) {
    error = std::string(source) + ": en kod hör bara till säker utskrift (" + OutputModeKeyword + "=Secure)";
    return false;
  }
  mode = OutputModeSecure;
  key = std::move(*checked);
  return true;
}

// Collated copies where the job asks for them, as the scheduler passes it on.
bool Collated(const OptionMap& options) {
  for (const char* name : {"Collate", "collate"}) {
    if (auto found = options.find(name); found != options.end()) return IsTrue(found->second);
  }
  const auto handling = options.find("multiple-document-handling");
  return handling != options.end() && handling->second == "separate-documents-collated-copies";
}

// The secrets among the options, wiped once the job is made.
void WipeSecretOptions(OptionMap& options) {
  for (const char* name : {HoldKeyKeyword, JobPasswordOption}) {
    if (auto found = options.find(name); found != options.end()) WipeSecret(found->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    if (auto status = plat::AnswerStandardOption(argc, argv, "plovfilter", Usage)) return *status;
  }
  if (argc < 6 || argc > 7) {
    std::cerr << Usage;
    return plat::UsageStatus;
  }
  RemoveOnCancel();
  // The options may hold the hold key: kept out of core dumps and other
  // processes' reach, and blanked at once in the command line that any
  // local user can read.
  const SecretScope secrets;
  std::string optionText = argv[5];
  explicit_bzero(argv[5], optionText.size());
  OptionMap options = ParseJobOptions(optionText);
  WipeSecret(optionText);

  const QueueDirectory windows;
  if (!windows.ready()) return Fail("köns Windows-katalog kan inte skapas");
  plat::SetSetting("PLOV_USER_NAME", argv[2]);

  std::string error;
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!settings) return Fail(error);
  if (!ApplyQueueOptions(*settings, options, argv[4], error)) return Fail(error);

  FaxRequest fax;
  if (!TakeRecipients(*settings, options, fax, error)) return Fail(error);
  if (settings->job.outputMode == OutputModeFax && fax.recipients.empty())
    return SendHoldMarker(HoldReason::Recipients);
  PrintJobRequest request;
  if (!TakeHoldKey(*settings, options, request.holdKey, error)) return Fail(error);
  if (settings->job.outputMode == OutputModeSecure && request.holdKey.empty()) {
    return SendHoldMarker(HoldReason::HoldKey);
  }
  WipeSecretOptions(options);
  TakeJobUser(settings->job, argv[2]);
  request.collate = Collated(options);
  request.documentName = plat::FromUtf8(argv[3]);
  request.settings = std::move(*settings);
  const Document document(argc, argv);
  if (document.path().empty()) return Fail("dokumentet kan inte läsas från standardinmatningen");
  request.input = document.path();

  // Rendered while the add-ons load.
  DocumentRender rendering(RenderRequestOf(request));
  const std::string addOns = AddOnDirectory();
  auto ui = LoadAddOnLibrary(addOns + "plovui.so", error);
  if (!ui) return Fail(error);
  auto render = LoadAddOnLibrary(addOns + "plovrd.so", error);
  if (!render) return Fail(error);
  std::cerr << "INFO: jobbet skickas genom tilläggen\n";
  RecipientsJob run = RunJobWithRecipients({ui->table, render->table}, request, rendering, fax, error);
  WipeSecret(request.holdKey);
  // The add-ons are done with: unloaded before the job goes out.
  render.reset();
  ui.reset();
  for (const std::string& refusal : run.refusals) std::cerr << "ERROR: " << refusal << "\n";
  if (!run.refusals.empty()) return Fail("inget faxjobb skapades");
  if (!run.job) return Fail(error);
  PrintedJob& job = *run.job;

  // The page log's lines come before the pages, as the scheduler expects them:
  // once the job's output has ended it may have done with the job.
  for (int page = 1; page <= job.pages; ++page) std::cerr << "PAGE: " << page << " " << job.copies << "\n";
  std::cerr << std::flush;
  const bool written = WriteJob(std::cout, job);
  WipeSecret(job.head);
  if (!written) return Fail("jobbet kunde inte skrivas till skrivaren");
  if (job.documentChanged()) return Fail("dokumentets fil ändrades medan jobbet skickades");
  return 0;
}
