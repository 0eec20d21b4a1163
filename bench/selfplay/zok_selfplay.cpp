// Self-play of one-player games on the strategy engine: zok_selfplay --games N --seed S
// --policy greedy|expert [--threads T] [--cache DIR] [--learn FILE]. Game g rolls its dice from seed S + g, so a run
// is the same whatever the number of threads. The last line printed is "mean M sd D games G".

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "strategy/coach.h"
#include "strategy/service.h"

namespace zs = zok::strategie;

namespace {

// What the sum of the single-column values missed after each turn, by the cells each column had
// left: the final total less the points already made and the columns' values.
struct Ecarts {
  std::vector<double> somme = std::vector<double>(14 * 14 * 14), n = std::vector<double>(14 * 14 * 14);
};

std::size_t case_ecart(const std::array<int, 3>& r) {
  return static_cast<std::size_t>((r[0] * 14 + r[1]) * 14 + r[2]);
}

int jouer_partie(std::uint64_t graine, const zs::Evaluateur& evaluateur, Ecarts* ecarts = nullptr) {
  std::array<std::pair<std::size_t, double>, zs::nb_cases> vus{};
  std::mt19937_64 rng(graine);
  auto de = [&] { return static_cast<int>(rng() % 6) + 1; };
  zs::Position p;
  for (int tour = 0; tour < zs::nb_cases; ++tour) {
    const zs::SolutionTour solution(p, evaluateur);
    for (int& d : p.des) d = de();
    p.lancers = 1;
    for (;;) {
      const zs::Decision d = solution.meilleure(p.des, p.lancers);
      if (d.est_case()) {
        p = zs::jouer(p, d.cellule);
        if (ecarts) {
          const zs::Etats e = zs::etats(p);
          double v = zs::total(p);
          for (int c = 0; c < 3; ++c) v += evaluateur.valeurs()->colonne(c, e.etat[static_cast<std::size_t>(c)]);
          vus[static_cast<std::size_t>(tour)] = {case_ecart(e.restantes), v};
        }
        break;
      }
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = de();
      ++p.lancers;
    }
  }
  const int t = zs::total(p);
  if (ecarts)
    for (const auto& [k, v] : vus) {
      ecarts->somme[k] += t - v;
      ecarts->n[k] += 1;
    }
  return t;
}

// Writes the learned correction as the source of strategy/correction.cpp: the mean miss of each
// count of cells left, where enough games went through it, else the nearest such count.
void ecrire_correction(const std::string& fichier, const Ecarts& e, long parties, std::uint64_t graine) {
  std::vector<float> table(14 * 14 * 14);
  std::vector<bool> connu(table.size());
  for (std::size_t k = 0; k < table.size(); ++k)
    if (e.n[k] >= 100) {
      table[k] = static_cast<float>(e.somme[k] / e.n[k]);
      connu[k] = true;
    }
  for (int a = 0; a < 14; ++a)
    for (int b = 0; b < 14; ++b)
      for (int c = 0; c < 14; ++c) {
        const std::size_t k = case_ecart({a, b, c});
        if (connu[k]) continue;
        int meilleur = 1 << 30;
        for (int x = 0; x < 14; ++x)
          for (int y = 0; y < 14; ++y) {
            const int z = a + b + c - x - y;  // the same number of turns left
            if (z < 0 || z > 13 || !connu[case_ecart({x, y, z})]) continue;
            const int d = std::abs(x - a) + std::abs(y - b) + std::abs(z - c);
            if (d < meilleur) meilleur = d, table[k] = table[case_ecart({x, y, z})];
          }
      }
  FILE* f = std::fopen(fichier.c_str(), "w");
  if (!f) return;
  std::fprintf(f, "// The learned correction table, written by zok_selfplay --learn from %ld expert games (seed %llu):\n"
               "// by the cells left in the descending, ascending and free columns after a turn, the mean of\n"
               "// what the final total exceeded the points made plus the sum of the single-column values.\n"
               "#include \"strategy/correction.h\"\n\n#include <array>\n\nnamespace zok::strategie {\nnamespace {\n\n"
               "constexpr std::array<float, 14 * 14 * 14> table = {\n",
               parties, static_cast<unsigned long long>(graine));
  for (std::size_t k = 0; k < table.size(); ++k)
    std::fprintf(f, "%.2ff,%s", static_cast<double>(table[k]), k % 14 == 13 ? "\n" : " ");
  std::fprintf(f, "};\n\n}  // namespace\n\nfloat correction(int d, int m, int l) {\n"
               "  return table[static_cast<std::size_t>((d * 14 + m) * 14 + l)];\n}\n\n}  // namespace zok::strategie\n");
  std::fclose(f);
}

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: zok_selfplay --games N --seed S --policy greedy|expert [--threads T] [--cache DIR] [--learn FILE]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  long parties = 1000;
  std::uint64_t graine = 1;
  std::string politique = "expert", cache, apprendre;
  int fils = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) usage();
    const char* v = argv[++i];
    if (a == "--games") parties = std::atol(v);
    else if (a == "--seed") graine = std::strtoull(v, nullptr, 10);
    else if (a == "--policy") politique = v;
    else if (a == "--threads") fils = std::max(1, std::atoi(v));
    else if (a == "--cache") cache = v;
    else if (a == "--learn") apprendre = v;
    else usage();
  }
  if (parties <= 0 || (politique != "greedy" && politique != "expert")) usage();
  if (!apprendre.empty() && politique != "expert") usage();

  zs::Evaluateur evaluateur = zs::Evaluateur::glouton();
  if (politique == "expert") {
    const auto debut = std::chrono::steady_clock::now();
    auto valeurs = zs::charger_ou_calculer(cache, zs::calcul_normal(fils));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("tables ready in %.2f s\n", s);
    evaluateur = zs::Evaluateur::expert(valeurs);
  }

  std::vector<int> totaux(static_cast<std::size_t>(parties));
  std::atomic<long> suivante{0};
  std::vector<Ecarts> ecarts(apprendre.empty() ? 0 : static_cast<std::size_t>(fils));
  auto travail = [&](std::size_t t) {
    for (long g; (g = suivante++) < parties;)
      totaux[static_cast<std::size_t>(g)] =
          jouer_partie(graine + static_cast<std::uint64_t>(g), evaluateur, ecarts.empty() ? nullptr : &ecarts[t]);
  };
  std::vector<std::thread> aides;
  for (int t = 1; t < fils; ++t) aides.emplace_back(travail, static_cast<std::size_t>(t));
  travail(0);
  for (auto& t : aides) t.join();
  if (!apprendre.empty()) {
    for (std::size_t t = 1; t < ecarts.size(); ++t)
      for (std::size_t k = 0; k < ecarts[0].n.size(); ++k) {
        ecarts[0].somme[k] += ecarts[t].somme[k];
        ecarts[0].n[k] += ecarts[t].n[k];
      }
    ecrire_correction(apprendre, ecarts[0], parties, graine);
  }

  double somme = 0, carres = 0;
  for (int t : totaux) somme += t;
  const double moyenne = somme / static_cast<double>(parties);
  for (int t : totaux) carres += (t - moyenne) * (t - moyenne);
  const double ecart = parties > 1 ? std::sqrt(carres / static_cast<double>(parties - 1)) : 0.0;
  std::printf("mean %.2f sd %.2f games %ld\n", moyenne, ecart, parties);
  return 0;
}
