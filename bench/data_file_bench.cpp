// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game updates about a hundred fields of the data file in one user action. With the
// file holding 49 saved games, this measures the whole action: the field updates in memory and the
// one atomic write that follows. A new game (F3) is measured on a file of many saved games.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "forms/files.h"
#include "forms/scripted_platform.h"
#include "rules/data_file.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok {
namespace {

// A two-player saved game: 78 moves of three rolls each.
std::string partie_sauvee(int n) {
  std::string record = "<" + texte16("partie " + std::to_string(n)).substr(0, 12) + " 2 Ana Bob ";
  for (int coup = 0; coup < 78; ++coup)
    record += "3" + std::string(coup < 10 ? "0" : "") + std::to_string(coup) + "12345" + "05" + "25 " + "16" + "3 ";
  return record + ">  ";
}

class Fichier {
 public:
  explicit Fichier(int parties = 49) {
    dossier_ = std::filesystem::temp_directory_path() / ("zok-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    std::string contenu = contenu_initial();
    for (int n = 1; n <= parties; ++n) contenu += partie_sauvee(n);
    write_file_atomically(chemin(), contenu);
  }
  ~Fichier() { std::filesystem::remove_all(dossier_); }
  std::string chemin() const { return (dossier_ / "zok.ini").string(); }

 private:
  std::filesystem::path dossier_;
};

// The statistics, face, distribution and record keys, read and rewritten as the end of a game does:
// the file is read before each field, then the field gets its new value.
void fin_de_partie(DataFile& ini) {
  const auto& cles = table_des_cles();
  constexpr std::size_t premiere = 5;  // after the position, the names and the number of players
  for (int i = 0; i < 100; ++i) {
    const std::string& cle = cles[premiere + i % (cles.size() - premiere)].cle;
    ini.lire_ini();
    ini.ecrire_ini(cle, champ16(ini.lire_nombre(cle) + 1));
  }
}

void BM_FinDePartie(benchmark::State& state) {
  Fichier fichier;
  ScriptedPlatform platform;
  DataFile ini(platform, fichier.chemin());
  ini.lire_ini();
  for (auto _ : state) {
    fin_de_partie(ini);
    ini.flush();
  }
  state.counters["ecritures_par_action"] =
      benchmark::Counter(platform.writes, benchmark::Counter::kAvgIterations);
  state.counters["octets"] = static_cast<double>(ini.contenu_ini().size());
}
BENCHMARK(BM_FinDePartie)->Unit(benchmark::kMillisecond);

// The same field updates without the disk: the cost of the fixed-width codec alone.
void BM_FinDePartieEnMemoire(benchmark::State& state) {
  Fichier fichier;
  ScriptedPlatform platform;
  DataFile ini(platform, fichier.chemin());
  ini.lire_ini();
  for (auto _ : state) fin_de_partie(ini);
  benchmark::DoNotOptimize(ini.contenu_ini().data());
}
BENCHMARK(BM_FinDePartieEnMemoire)->Unit(benchmark::kMicrosecond);

// The repair of a damaged file of the given size in MB: the key area, then the line of one key cut
// short repeated to the end, as a program that appends instead of replacing leaves it.
void BM_Reparation(benchmark::State& state) {
  const std::string ligne = "nbpart] 1\r\n";
  std::string damaged = contenu_initial();
  const auto taille = static_cast<std::size_t>(state.range(0)) << 20;
  while (damaged.size() < taille) damaged += ligne;
  for (auto _ : state) {
    std::string texte = damaged;
    Disposition disposition;
    benchmark::DoNotOptimize(reparer(texte, disposition));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * damaged.size()));
}
BENCHMARK(BM_Reparation)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// F3 in the main window of a program whose data file holds this many two-player saved games
// (10,000 make 13.5 MB): the shut-down, the unload and the start-up of the window again.
void BM_NouvellePartie(benchmark::State& state) {
  Fichier fichier(static_cast<int>(state.range(0)));
  ScriptedPlatform platform;
  Program prog(platform, fichier.chemin());
  Feuille1& f = prog.feuille1();
  prog.app.dispatch([&] { prog.app.focus(f); });
  const int lectures = platform.reads;
  for (auto _ : state) f.choose("M_Nouvelle");
  state.counters["lectures_par_action"] =
      benchmark::Counter(platform.reads - lectures, benchmark::Counter::kAvgIterations);
  state.counters["octets"] = static_cast<double>(prog.ini.contenu_ini().size());
}
BENCHMARK(BM_NouvellePartie)->Arg(10000)->Unit(benchmark::kMillisecond);

// "Ouvrir..." in the main window of a program whose data file holds this many saved games: the list
// of every one of them.
void BM_OuvrirListe(benchmark::State& state) {
  Fichier fichier(static_cast<int>(state.range(0)));
  ScriptedPlatform platform;
  Program prog(platform, fichier.chemin());
  Feuille1& f = prog.feuille1();
  prog.app.dispatch([&] { prog.app.focus(f); });
  for (auto _ : state) f.choose("M_Ouvrir");
}
BENCHMARK(BM_OuvrirListe)->Arg(49)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok
