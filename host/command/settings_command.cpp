/*
 * Lets a person edit the saved job settings in the property sheet and writes them back if they
 * changed. The settings are loaded, applied to fresh job data, edited there by the pages and read
 * back from the fax add-on's record. Job settings that are not read back are saved as they were
 * loaded.
 */
#include "command/settings_command.h"

#include "fax_records.h"
#include "driver/host_context.h"
#include "driver/host_settings.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "command/settings_page.h"
#include "plat/pages.h"
#include "plat/system.h"
#include "plat/text.h"

int RunSettingsCommand(const AddOnTable* ui, std::ostream& messages) {
  std::string error;
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!settings) {
    messages << "plovhost: " << error << "\n";
    return 1;
  }
  HostAddOnList list(HostServices());
  list.add(ui);
  JobData job(list);
  job.apply(*settings, "");
  PageSheet sheet;
  sheet.pages.push_back(HostOutputPage(plat::ModuleOf(ui)));
  if (ui->pagesCallback(list.context(), &sheet, job.bytes().data()) != 1 ||
      ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes()) < 0) {
    messages << "plovhost: inställningarna kan inte visas\n";
    return 1;
  }
  // The sheet copied back what OK or Verkställ kept.
  const FaxDocSettings& kept = *job.faxDocSettings();
  JobSettings& saved = settings->job;
  // The record holds ANSI text in fixed-size fields and the settings hold UTF-8, so the texts are
  // converted before they can be compared.
  const std::string userId = plat::ToUtf8(plat::AnsiFieldToWide(kept.userId, sizeof kept.userId));
  const std::string documentName = plat::ToUtf8(plat::AnsiFieldToWide(kept.documentName, sizeof kept.documentName));
  // With nothing changed the command succeeds without rewriting the file.
  if (kept.outputMode == saved.outputMode && kept.resolution == saved.faxResolution && kept.report == saved.faxReport &&
      kept.header == saved.faxHeader && userId == saved.userId && documentName == saved.documentName)
    return 0;
  saved.outputMode = kept.outputMode;
  saved.faxResolution = kept.resolution;
  saved.faxReport = kept.report;
  saved.faxHeader = kept.header;
  saved.userId = userId;
  saved.documentName = documentName;
  if (SaveJobSettings(*settings, error)) return 0;
  messages << "plovhost: " << error << "\n";
  return 1;
}
