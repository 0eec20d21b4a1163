// SPDX-License-Identifier: GPL-3.0-or-later
// Self-play of one-player games on the strategy engine: zok_selfplay --games N --seed S
// --policy greedy|expert|master [--threads T] [--cache DIR] [--learn FILE [--blend W]]. Game g rolls its dice from seed
// S + g, each turn drawing the faces of its three rolls die by die whatever is kept, so a run is the same
// whatever the number of threads and two policies meet much the same dice. The last line printed is
// "mean M sd D games G ci95 L H", L..H the 95 % confidence interval of the mean.
//
// The master thinks as in the window: each decision it hesitates on gets at most the window's time for one
// step of the computer's turn (zs::duree_reflexion, by the clock, on the game's thread), and at most
// --rollouts R games played on from each decision it weighs (2048). --against POLICY also plays every game
// under POLICY and prints the paired difference of the two with its 95 % interval:
// "paired D ci95 L H against POLICY", and how many of the master's decisions the clock cut short.
//
// --position TEXT (a position after its third roll, as strategy/feuille.h writes it) plays N games on from each
// cell it may use instead, and prints each cell's mean final total and its cost against the coach's best cell,
// measured on the same dice (game g of every cell from seed S + g), beside the cost the coach gives.
//
// --learn fits the correction to what the games' play missed and writes it as the source of
// strategy/correction_table.cpp; --blend W writes W times the new fit plus 1 - W times the correction the
// games were played with (a damped step: the fit alone tends to overshoot from one round to the next).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "strategy/coach.h"
#include "strategy/correction.h"
#include "strategy/fin_de_partie.h"
#include "strategy/maitre.h"
#include "strategy/service.h"

namespace zs = zok::strategie;

namespace {

// What the sum of the single-column values missed after each turn: the final total less the points
// already made and the columns' values, with the state it was missed in.
struct Ecart {
  zs::Etats etats;
  float ecart;
};

// The master's settings, and how many of its decisions the clock cut short.
struct Maitre {
  zs::Reglage reglage;
  std::atomic<long> coupees{0};
};

// The master's decision within the time of one step of the window.
zs::Decision decision_maitre(const zs::Position& p, const zs::SolutionTour& solution, const zs::Evaluateur& evaluateur,
                             std::uint64_t graine, Maitre& maitre) {
  const auto fin = std::chrono::steady_clock::now() + zs::duree_reflexion;
  bool coupee = false;
  const zs::Decision d = zs::decision_maitre(p, solution, evaluateur, graine, [&] {
    return !(coupee = std::chrono::steady_clock::now() >= fin);
  }, maitre.reglage);
  if (coupee) ++maitre.coupees;
  return d;
}

// The final total of the game played on from p (at the start of a turn) with dice from this seed; by the
// master when given one.
int jouer_partie(std::uint64_t graine, const zs::Evaluateur& evaluateur, Maitre* maitre,
                 std::vector<Ecart>* ecarts = nullptr, zs::Position p = {}) {
  std::array<Ecart, zs::nb_cases> vus{};
  std::mt19937_64 rng(graine);
  for (int tour = zs::nb_cases - zs::cases_restantes(p); tour < zs::nb_cases; ++tour) {
    const zs::SolutionTour solution(p, evaluateur);
    const std::array<zok::Des, 3> faces = zs::faces_du_tour(rng);
    p.des = faces[0];
    p.lancers = 1;
    for (;;) {
      // The master's games played on roll from a seed of their own for each decision.
      const std::uint64_t graine_suite =
          (graine << 8 | static_cast<std::uint64_t>(tour) << 2 | static_cast<std::uint64_t>(p.lancers)) *
          0x9E3779B97F4A7C15ull;
      const zs::Decision d = maitre ? decision_maitre(p, solution, evaluateur, graine_suite, *maitre)
                                    : solution.meilleure(p.des, p.lancers);
      if (d.est_case()) {
        p = zs::jouer(p, d.cellule);
        if (ecarts) {
          const zs::Etats e = zs::etats(p);
          double v = zs::total(p);
          for (int c = 0; c < 3; ++c) v += evaluateur.valeurs()->colonne(c, e.etat[static_cast<std::size_t>(c)]);
          vus[static_cast<std::size_t>(tour)] = {e, static_cast<float>(v)};
        }
        break;
      }
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
      ++p.lancers;
    }
  }
  const int t = zs::total(p);
  if (ecarts)
    for (Ecart e : vus) {
      e.ecart = static_cast<float>(t) - e.ecart;
      ecarts->push_back(e);
    }
  return t;
}

// Least squares of the misses on the correction: the table by cells left and the trait weights,
// fitted in turn a few times (each the exact fit with the other held). Table entries that too few
// turns went through take the nearest well-seen entry with the same number of turns left.
void apprendre_correction(const std::vector<Ecart>& ecarts, std::array<float, 14 * 14 * 14>& table,
                          std::array<float, zs::nb_traits>& poids) {
  constexpr std::size_t nt = zs::nb_traits;
  std::vector<double> somme(table.size()), n(table.size());
  std::array<std::int16_t, 39> actifs;
  poids.fill(0);
  for (int passe = 0; passe < 4; ++passe) {
    std::fill(somme.begin(), somme.end(), 0.0);
    std::fill(n.begin(), n.end(), 0.0);
    for (const Ecart& e : ecarts) {
      double x = e.ecart;
      const int na = zs::traits(e.etats, actifs);
      for (int i = 0; i < na; ++i) x -= poids[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)])];
      somme[zs::case_correction(e.etats.restantes)] += x;
      n[zs::case_correction(e.etats.restantes)] += 1;
    }
    std::vector<bool> connu(table.size());
    table.fill(0);
    for (std::size_t k = 0; k < table.size(); ++k)
      if (n[k] >= 100) table[k] = static_cast<float>(somme[k] / n[k]), connu[k] = true;
    for (int a = 0; a < 14; ++a)
      for (int b = 0; b < 14; ++b)
        for (int c = 0; c < 14; ++c) {
          const std::size_t k = zs::case_correction({a, b, c});
          if (connu[k]) continue;
          int meilleur = 1 << 30;
          for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y) {
              const int z = a + b + c - x - y;
              if (z < 0 || z > 13 || !connu[zs::case_correction({x, y, z})]) continue;
              const int d = std::abs(x - a) + std::abs(y - b) + std::abs(z - c);
              if (d < meilleur) meilleur = d, table[k] = table[zs::case_correction({x, y, z})];
            }
        }
    // The weights: normal equations with a small ridge, solved by Gaussian elimination.
    std::vector<double> m(nt * nt), r(nt);
    for (const Ecart& e : ecarts) {
      const double x = e.ecart - table[zs::case_correction(e.etats.restantes)];
      const int na = zs::traits(e.etats, actifs);
      for (int i = 0; i < na; ++i) {
        const auto ai = static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)]);
        r[ai] += x;
        for (int j = 0; j < na; ++j) m[ai * nt + static_cast<std::size_t>(actifs[static_cast<std::size_t>(j)])] += 1;
      }
    }
    for (std::size_t i = 0; i < nt; ++i) m[i * nt + i] += 10;
    for (std::size_t i = 0; i < nt; ++i) {
      std::size_t pivot = i;
      for (std::size_t k = i + 1; k < nt; ++k)
        if (std::abs(m[k * nt + i]) > std::abs(m[pivot * nt + i])) pivot = k;
      for (std::size_t j = 0; j < nt; ++j) std::swap(m[i * nt + j], m[pivot * nt + j]);
      std::swap(r[i], r[pivot]);
      for (std::size_t k = 0; k < nt; ++k) {
        if (k == i) continue;
        const double f = m[k * nt + i] / m[i * nt + i];
        if (f == 0) continue;
        for (std::size_t j = i; j < nt; ++j) m[k * nt + j] -= f * m[i * nt + j];
        r[k] -= f * r[i];
      }
    }
    for (std::size_t i = 0; i < nt; ++i) poids[i] = static_cast<float>(r[i] / m[i * nt + i]);
  }
}

// Writes the learned correction as the source of strategy/correction_table.cpp.
void ecrire_correction(const std::string& fichier, const std::vector<Ecart>& ecarts, long parties,
                       std::uint64_t graine, double melange) {
  std::array<float, 14 * 14 * 14> table{};
  std::array<float, zs::nb_traits> poids{};
  apprendre_correction(ecarts, table, poids);
  auto melanger = [melange](float nouveau, float ancien) {
    return static_cast<float>(melange * nouveau + (1 - melange) * ancien);
  };
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = melanger(table[k], zs::table_correction[k]);
  for (std::size_t k = 0; k < poids.size(); ++k) poids[k] = melanger(poids[k], zs::poids_correction[k]);
  FILE* f = std::fopen(fichier.c_str(), "w");
  if (!f) return;
  std::fprintf(f, "// SPDX-License-Identifier: GPL-3.0-or-later\n"
               "// The learned correction, written by zok_selfplay --learn from %ld expert games (seed %llu)"
               ", --blend %g.\n"
               "#include \"strategy/correction.h\"\n\nnamespace zok::strategie {\n\n"
               "const std::array<float, 14 * 14 * 14> table_correction = {\n",
               parties, static_cast<unsigned long long>(graine), melange);
  for (std::size_t k = 0; k < table.size(); ++k)
    std::fprintf(f, "%.2ff,%s", static_cast<double>(table[k]), k % 14 == 13 ? "\n" : " ");
  std::fprintf(f, "};\n\nconst std::array<float, nb_traits> poids_correction = {\n");
  for (std::size_t k = 0; k < poids.size(); ++k)
    std::fprintf(f, "%.3ff,%s", static_cast<double>(poids[k]), k % 13 == 12 ? "\n" : " ");
  std::fprintf(f, "};\n\n}  // namespace zok::strategie\n");
  std::fclose(f);
}

// The rollout truth of the cells of a position after its third roll.
void sonder(const zs::Position& p, const zs::Evaluateur& evaluateur, long parties, std::uint64_t graine, int fils) {
  const zs::Analyse a = zs::analyser(p, evaluateur);
  const std::vector<int> cases = zs::liste_cases(zs::cases_legales(p));
  std::vector<std::vector<int>> totaux(cases.size(), std::vector<int>(static_cast<std::size_t>(parties)));
  std::atomic<long> suivante{0};
  auto travail = [&] {
    for (long g; (g = suivante++) < parties;)
      for (std::size_t i = 0; i < cases.size(); ++i)
        totaux[i][static_cast<std::size_t>(g)] =
            jouer_partie(graine + static_cast<std::uint64_t>(g), evaluateur, nullptr, nullptr, zs::jouer(p, cases[i]));
  };
  std::vector<std::thread> aides;
  for (int t = 1; t < fils; ++t) aides.emplace_back(travail);
  travail();
  for (auto& t : aides) t.join();
  const auto meilleure =
      static_cast<std::size_t>(std::find(cases.begin(), cases.end(), a.meilleure()->cellule) - cases.begin());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    double somme = 0, ecart = 0, carres = 0;
    for (long g = 0; g < parties; ++g) {
      const auto sg = static_cast<std::size_t>(g);
      somme += totaux[i][sg];
      ecart += totaux[meilleure][sg] - totaux[i][sg];
    }
    const double n = static_cast<double>(parties), cout = ecart / n;
    for (long g = 0; g < parties; ++g) {
      const auto sg = static_cast<std::size_t>(g);
      const double d = totaux[meilleure][sg] - totaux[i][sg] - cout;
      carres += d * d;
    }
    std::printf("cell %d mean %.2f cost %.2f se %.2f coach %.2f\n", cases[i], somme / n, cout,
                std::sqrt(carres / (n - 1) / n), *a.cout(cases[i]));
  }
}

// A mean with its standard deviation and the half-width of its 95 % interval.
struct Moyenne {
  double moyenne, ecart, marge;
};
Moyenne moyenne_de(const std::vector<int>& x) {
  const double n = static_cast<double>(x.size());
  double somme = 0, carres = 0;
  for (int t : x) somme += t;
  const double m = somme / n;
  for (int t : x) carres += (t - m) * (t - m);
  const double sd = x.size() > 1 ? std::sqrt(carres / (n - 1)) : 0.0;
  return {m, sd, 1.96 * sd / std::sqrt(n)};
}

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: zok_selfplay --games N --seed S --policy greedy|expert|master [--threads T] [--cache DIR]"
               " [--learn FILE [--blend W] | --position TEXT] [--rollouts R] [--against POLICY]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  long parties = 1000;
  std::uint64_t graine = 1;
  std::string politique = "expert", cache, apprendre, position, contre;
  Maitre maitre;
  int fils = 1;
  double melange = 1;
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
    else if (a == "--blend") melange = std::atof(v);
    else if (a == "--position")
      position = v;
    else if (a == "--rollouts") maitre.reglage.parties = std::max(1, std::atoi(v));
    else if (a == "--against") contre = v;
    else usage();
  }
  auto connue = [](const std::string& x) { return x == "greedy" || x == "expert" || x == "master"; };
  if (parties <= 0 || !connue(politique) || (!contre.empty() && !connue(contre))) usage();
  if (!apprendre.empty() && politique != "expert") usage();
  if (melange <= 0 || melange > 1) usage();
  const std::optional<zs::Position> sondee = position.empty() ? std::nullopt : zs::lire_position(position);
  if (!position.empty() && (!sondee || sondee->lancers != 3 || politique != "expert" || !apprendre.empty())) usage();

  zs::Evaluateur evaluateur = zs::Evaluateur::glouton();
  if (politique != "greedy" || (!contre.empty() && contre != "greedy")) {
    const auto debut = std::chrono::steady_clock::now();
    auto valeurs = zs::charger_ou_calculer(cache, zs::calcul_normal(fils));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("tables ready in %.2f s\n", s);
    evaluateur = zs::Evaluateur::expert(valeurs);
  }
  auto joueur = [&](const std::string& x) {
    return x == "greedy" ? zs::Evaluateur::glouton() : evaluateur;
  };
  if (sondee) {
    sonder(*sondee, evaluateur, parties, graine, fils);
    return 0;
  }

  std::vector<int> totaux(static_cast<std::size_t>(parties)), autres(contre.empty() ? 0 : totaux.size());
  std::atomic<long> suivante{0};
  std::vector<std::vector<Ecart>> ecarts(apprendre.empty() ? 0 : static_cast<std::size_t>(fils));
  auto travail = [&](std::size_t t) {
    for (long g; (g = suivante++) < parties;) {
      const std::uint64_t s = graine + static_cast<std::uint64_t>(g);
      totaux[static_cast<std::size_t>(g)] = jouer_partie(s, joueur(politique), politique == "master" ? &maitre : nullptr,
                                                         ecarts.empty() ? nullptr : &ecarts[t]);
      if (!contre.empty())
        autres[static_cast<std::size_t>(g)] = jouer_partie(s, joueur(contre), contre == "master" ? &maitre : nullptr);
    }
  };
  std::vector<std::thread> aides;
  for (int t = 1; t < fils; ++t) aides.emplace_back(travail, static_cast<std::size_t>(t));
  travail(0);
  for (auto& t : aides) t.join();
  if (!apprendre.empty()) {
    for (std::size_t t = 1; t < ecarts.size(); ++t) ecarts[0].insert(ecarts[0].end(), ecarts[t].begin(), ecarts[t].end());
    ecrire_correction(apprendre, ecarts[0], parties, graine, melange);
  }

  double somme = 0, carres = 0;
  for (int t : totaux) somme += t;
  const double moyenne = somme / static_cast<double>(parties);
  for (int t : totaux) carres += (t - moyenne) * (t - moyenne);
  const double ecart = parties > 1 ? std::sqrt(carres / static_cast<double>(parties - 1)) : 0.0;
  const double marge = 1.96 * ecart / std::sqrt(static_cast<double>(parties));
  if (!contre.empty()) {
    std::vector<int> differences(totaux.size());
    for (std::size_t g = 0; g < totaux.size(); ++g) differences[g] = totaux[g] - autres[g];
    const Moyenne a = moyenne_de(autres), d = moyenne_de(differences);
    std::printf("%s: mean %.2f sd %.2f ci95 %.2f %.2f\n", contre.c_str(), a.moyenne, a.ecart, a.moyenne - a.marge,
                a.moyenne + a.marge);
    std::printf("paired %.2f ci95 %.2f %.2f against %s\n", d.moyenne, d.moyenne - d.marge, d.moyenne + d.marge,
                contre.c_str());
  }
  if (politique == "master" || contre == "master")
    std::printf("master decisions cut short by the clock: %ld\n", maitre.coupees.load());
  std::printf("mean %.2f sd %.2f games %ld ci95 %.2f %.2f\n", moyenne, ecart, parties, moyenne - marge,
              moyenne + marge);
  return 0;
}
