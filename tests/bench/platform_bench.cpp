// How fast the text conversions and the list box are at the sizes the
// dialogs meet: names of 30 characters, phonebooks of a few thousand lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"

namespace {

void WideToAnsiName(benchmark::State& state) {
  const std::u16string name = u"Åsa Öberg-Lindqvist, Kontoret";
  char field[31];
  for (auto _ : state) {
    plat::WideToAnsiField(name, field, sizeof field);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(WideToAnsiName);

const plat::ControlTemplate listControl{plat::ControlKind::ListBox, 601, u"",
                                        plat::WS_VISIBLE | plat::LBS_SORT | plat::LBS_EXTENDEDSEL,
                                        0, 0, 100, 100};
const plat::DialogTemplate listDialog{1, u"Faxbok", u"MS Shell Dlg", 8, plat::WS_POPUP, 0, 0, 200, 200,
                                      &listControl, 1};
const plat::ResourceTable listResources{&listDialog, 1, nullptr, 0, nullptr, 0};

void SortedListOfLines(benchmark::State& state) {
  const plat::Instance self = plat::ModuleOf(&listResources);
  plat::RegisterResources(self, &listResources);
  std::vector<std::u16string> lines;
  for (int i = 0; i < state.range(0); ++i)
    lines.push_back(plat::FormatW(u"Mottagare %d <%d>", (i * 7919) % 100000, 1000 + i));
  for (auto _ : state) {
    const plat::Wnd dialog = plat::CreateDialogParam(self, 1, plat::NoWnd, nullptr, 0);
    for (const auto& line : lines)
      plat::SendDlgItemMessage(dialog, 601, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
    benchmark::DoNotOptimize(plat::SendDlgItemMessage(dialog, 601, plat::LB_FINDSTRING, -1,
                                                      reinterpret_cast<plat::LParam>(u"mottagare 9")));
    plat::DestroyWindow(dialog);
  }
  plat::UnregisterResources(self, &listResources);
}
BENCHMARK(SortedListOfLines)->Arg(500)->Arg(5000);

}  // namespace
