// A whole one-player game through the click path: 39 turns of one roll and one cell click each, on the
// headless main window with scripted dice. The data file is never written.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "app/program.h"
#include "app/scripted_platform.h"
#include "ui/feuille1.h"

namespace zok {
namespace {

class NoDiskPlatform : public ScriptedPlatform {
 public:
  std::optional<std::string> read_file(const std::string&) override { return std::nullopt; }
  bool write_file(const std::string&, const std::string&) override { return true; }
};

// The cells in an order the columns allow: the descending column down, the ascending one up, the
// free column down.
std::vector<int> ordre_des_cases() {
  std::vector<int> cases;
  for (int l = 0; l < 13; ++l) cases.push_back(l);
  for (int l = 12; l >= 0; --l) cases.push_back(13 + l);
  for (int l = 0; l < 13; ++l) cases.push_back(26 + l);
  return cases;
}

void BM_WholeOnePlayerGame(benchmark::State& state) {
  const std::vector<int> cases = ordre_des_cases();
  std::mt19937 random(1);
  std::vector<int> faces(5 * 39);
  for (int& v : faces) v = std::uniform_int_distribution<>(1, 6)(random);

  NoDiskPlatform platform;
  for (auto _ : state) {
    state.PauseTiming();
    auto prog = std::make_unique<Program>(platform, "/nonexistent/zok.ini");
    Feuille1& f = prog->feuille1();
    prog->app.dispatch([&] { prog->app.focus(f); });
    platform.dice.assign(faces.begin(), faces.end());
    state.ResumeTiming();

    for (int i : cases) {
      f.click(*f.lancer_bouton);
      const Element& c = *f.cas[i];
      f.click_at(c.left + c.width - 20, c.top + c.height - 20);
    }

    state.PauseTiming();
    if (!f.partie_finie()) state.SkipWithError("the game did not end");
    prog.reset();
    state.ResumeTiming();
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeOnePlayerGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok
