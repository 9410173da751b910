/*
 * Loads the saved settings, lays them into a job data buffer whose list holds one add-on, and runs
 * that add-on's property sheet on the buffer. The sheet's result is read back from the fax record
 * in the same buffer. The job settings file is rewritten when one of the three fax values differs
 * from what was loaded.
 */
#include "command/settings_command.h"

#include "fax_records.h"
#include "driver/host_context.h"
#include "driver/host_settings.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "plat/pages.h"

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
  if (ui->pagesCallback(list.context(), &sheet, job.bytes().data()) != 1 ||
      ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes()) < 0) {
    messages << "plovhost: inställningarna kan inte visas\n";
    return 1;
  }
  // The sheet copied back what OK or Verkställ kept.
  const FaxDocSettings& kept = *job.faxDocSettings();
  JobSettings& saved = settings->job;
  // Equal values leave nothing to save, so the file stays untouched and the status is 0.
  if (kept.resolution == saved.faxResolution && kept.report == saved.faxReport && kept.header == saved.faxHeader)
    return 0;
  saved.faxResolution = kept.resolution;
  saved.faxReport = kept.report;
  saved.faxHeader = kept.header;
  if (SaveJobSettings(*settings, error)) return 0;
  messages << "plovhost: " << error << "\n";
  return 1;
}
