// SPDX-License-Identifier: GPL-3.0-or-later
// A whole one-player game, on the rules engine alone and through the click path of the headless main
// window: 39 turns of one roll and the first legal cell. The data file is never written.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "forms/scripted_platform.h"
#include "game/partie.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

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
      const Element& c = *f.vue_feuille.cas[i];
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

// Dice from a small xorshift generator, so the benchmark measures the rules, not the random source.
class DesRapides : public SourceDes {
 public:
  int tirer() override {
    etat_ ^= etat_ << 13;
    etat_ ^= etat_ >> 7;
    etat_ ^= etat_ << 17;
    return static_cast<int>(etat_ % 6) + 1;
  }

 private:
  std::uint64_t etat_ = 88172645463325252ull;
};

void BM_EngineWholeGame(benchmark::State& state) {
  DesRapides des;
  for (auto _ : state) {
    Partie partie = nouvelle_partie(1);
    while (!partie.partie_finie()) {
      lancer(partie, des);
      int i = 0;
      while (examiner_case(partie, i) == Clic::ignore) ++i;
      jouer_case(partie, i);
    }
    benchmark::DoNotOptimize(totaux_joueur(partie, 0).total);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_EngineWholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok
