// The import program: started by the UI add-on with the exchange file's
// path as its command tail.
#include "run/import_app.h"

int main(int argc, char** argv) {
  CImportApp app;
  return plat::RunApp(app, argc, argv);
}
