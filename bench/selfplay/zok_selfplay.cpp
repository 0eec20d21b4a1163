// SPDX-License-Identifier: GPL-3.0-or-later
// Self-play of one-player games on the strategy engine: zok_selfplay --games N --seed S
// --policy greedy|expert|master [--threads T] [--cache DIR]. Game g rolls its dice from seed S + g, each
// turn drawing the faces of its three rolls die by die whatever is kept, so a run is the same whatever the
// number of threads and two policies meet much the same dice. The last line printed is
// "mean M sd D games G ci95 L H", L..H the 95 % confidence interval of the mean; the expert's and the
// master's runs print the expert's own expectation before the first roll of a game just before it.
//
// The master thinks as in the window: each turn solved one turn further than the expert, and each cell
// choice it hesitates on given at most the window's time for one step of the computer's turn
// (zs::duree_reflexion, by the clock, on the game's thread) and at most --rollouts R games played on
// from each cell it weighs (2048). --against POLICY also plays every game
// under POLICY and prints the paired difference of the two with its 95 % interval:
// "paired D ci95 L H against POLICY", and how many of the master's decisions the clock cut short.
//
// --position TEXT (a position after its third roll, as strategy/feuille.h writes it) plays N games on from each
// cell it may use instead, and prints each cell's mean final total and its cost against the coach's best cell,
// measured on the same dice (game g of every cell from seed S + g), beside the cost the coach gives.
//
// --learn FILE [--rounds R] [--blend W] [--holdout-games H] [--holdout-seed HS] learns the correction from
// nothing in R rounds of N games each and writes the best on the held-out games (H games from seed HS,
// 50000 from 5000000 unless told) as the source of strategy/correction_table.cpp; W damps each round's
// step (the fit alone tends to overshoot from one round to the next). The last line is then the best's
// held-out games.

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
#include "strategy/suite.h"

namespace zs = zok::strategie;

namespace {

// What the sum of the single-column values missed after a turn: the final total less the points
// already made and the columns' values, with the state it was missed in.
struct Ecart {
  zs::Resume resume;
  float ecart = 0;
};
using Ecarts = std::array<Ecart, zs::nb_cases>;  // one game's, by turn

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
                 Ecarts* ecarts = nullptr,
                 zs::Position p = {}) {
  std::mt19937_64 rng(graine);
  for (int tour = zs::nb_cases - zs::cases_restantes(p); tour < zs::nb_cases; ++tour) {
    const zs::SolutionTour solution = maitre ? zs::SolutionTour::anticipee(p, evaluateur) : zs::SolutionTour(p, evaluateur);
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
          (*ecarts)[static_cast<std::size_t>(tour)] = {zs::resume(e), static_cast<float>(v)};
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
    for (Ecart& e : *ecarts) e.ecart = static_cast<float>(t) - e.ecart;
  return t;
}

// f(g) for g in 0..n - 1 on `fils` threads, each thread t calling f(t, g).
template <class F>
void en_parallele(long n, int fils, const F& f) {
  std::atomic<long> suivante{0};
  auto travail = [&](std::size_t t) {
    for (long g; (g = suivante++) < n;) f(t, g);
  };
  std::vector<std::thread> aides;
  for (int t = 1; t < fils; ++t) aides.emplace_back(travail, static_cast<std::size_t>(t));
  travail(0);
  for (auto& t : aides) t.join();
}

// The games from seed S + g, g < n: their totals, and what they missed when `ecarts` is given.
std::vector<int> jouer_parties(long n, std::uint64_t graine, const zs::Evaluateur& evaluateur, Maitre* maitre, int fils,
                               std::vector<Ecarts>* ecarts = nullptr) {
  std::vector<int> totaux(static_cast<std::size_t>(n));
  if (ecarts) ecarts->assign(static_cast<std::size_t>(n), {});
  en_parallele(n, fils, [&](std::size_t, long g) {
    const auto sg = static_cast<std::size_t>(g);
    totaux[sg] =
        jouer_partie(graine + static_cast<std::uint64_t>(g), evaluateur, maitre, ecarts ? &(*ecarts)[sg] : nullptr);
  });
  return totaux;
}

struct Resultat {
  double moyenne, ecart_type, marge;  // marge: half the 95 % interval
};
Resultat resultat(const std::vector<int>& totaux) {
  const auto n = static_cast<double>(totaux.size());
  double somme = 0, carres = 0;
  for (int t : totaux) somme += t;
  const double moyenne = somme / n;
  for (int t : totaux) carres += (t - moyenne) * (t - moyenne);
  const double ecart = n > 1 ? std::sqrt(carres / (n - 1)) : 0.0;
  return {moyenne, ecart, 1.96 * ecart / std::sqrt(n)};
}

// Least squares of the misses on the correction: the table by cells left and the trait weights,
// fitted in turn a few times, each the exact fit with the other held. The weights are held towards
// zero by a ridge of 1000 turns' worth: a trait seen on few turns keeps a small weight, where a large
// one learned by chance would draw the next round's play to it. The
// weights' normal matrix does not depend on the table: it is built and factored once. Table entries
// that too few turns went through take the nearest well-seen entry with the same number of turns left.
zs::Correction apprendre_correction(const std::vector<Ecarts>& parties, int fils) {
  constexpr std::size_t nt = zs::nb_traits;
  const long n = static_cast<long>(parties.size());
  const auto nf = static_cast<std::size_t>(fils);
  std::vector<std::vector<double>> matrices(nf, std::vector<double>(nt * nt));
  en_parallele(n, fils, [&](std::size_t t, long g) {
    std::array<std::int16_t, zs::max_actifs> actifs;
    std::vector<double>& m = matrices[t];
    for (const Ecart& e : parties[static_cast<std::size_t>(g)]) {
      const int na = zs::traits(e.resume, actifs);
      for (int i = 0; i < na; ++i)
        for (int j = 0; j < na; ++j)
          m[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)]) * nt +
            static_cast<std::size_t>(actifs[static_cast<std::size_t>(j)])] += 1;
    }
  });
  std::vector<double> m = matrices[0];
  for (std::size_t t = 1; t < nf; ++t)
    for (std::size_t i = 0; i < m.size(); ++i) m[i] += matrices[t][i];
  for (std::size_t i = 0; i < nt; ++i) m[i * nt + i] += 1000;
  // Cholesky: m = L Lᵀ, L in the lower triangle.
  for (std::size_t j = 0; j < nt; ++j) {
    double d = m[j * nt + j];
    for (std::size_t k = 0; k < j; ++k) d -= m[j * nt + k] * m[j * nt + k];
    m[j * nt + j] = std::sqrt(d);
    for (std::size_t i = j + 1; i < nt; ++i) {
      double x = m[i * nt + j];
      for (std::size_t k = 0; k < j; ++k) x -= m[i * nt + k] * m[j * nt + k];
      m[i * nt + j] = x / m[j * nt + j];
    }
  }

  zs::Correction c;
  std::array<std::int16_t, zs::max_actifs> actifs;
  const std::size_t nc = c.table.size();
  for (int passe = 0; passe < 4; ++passe) {
    std::vector<double> somme(nc), vus(nc);
    for (const Ecarts& partie : parties)
      for (const Ecart& e : partie) {
        double x = e.ecart;
        const int na = zs::traits(e.resume, actifs);
        for (int i = 0; i < na; ++i) x -= c.poids[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)])];
        somme[zs::case_correction(e.resume.restantes)] += x;
        vus[zs::case_correction(e.resume.restantes)] += 1;
      }
    std::vector<bool> connu(nc);
    std::fill(c.table.begin(), c.table.end(), 0.0f);
    for (std::size_t k = 0; k < nc; ++k)
      if (vus[k] >= 100) c.table[k] = static_cast<float>(somme[k] / vus[k]), connu[k] = true;
    for (std::uint8_t a = 0; a < 14; ++a)
      for (std::uint8_t b = 0; b < 14; ++b)
        for (std::uint8_t d = 0; d < 14; ++d) {
          const std::size_t k = zs::case_correction({a, b, d});
          if (connu[k]) continue;
          int meilleur = 1 << 30;
          for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y) {
              const int z = a + b + d - x - y;
              if (z < 0 || z > 13) continue;
              const std::size_t kk = zs::case_correction(
                  {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(z)});
              if (!connu[kk]) continue;
              const int dist = std::abs(x - a) + std::abs(y - b) + std::abs(z - d);
              if (dist < meilleur) meilleur = dist, c.table[k] = c.table[kk];
            }
        }
    std::vector<double> r(nt);
    for (const Ecarts& partie : parties)
      for (const Ecart& e : partie) {
        const double x = e.ecart - c.table[zs::case_correction(e.resume.restantes)];
        const int na = zs::traits(e.resume, actifs);
        for (int i = 0; i < na; ++i) r[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)])] += x;
      }
    for (std::size_t i = 0; i < nt; ++i) {
      for (std::size_t k = 0; k < i; ++k) r[i] -= m[i * nt + k] * r[k];
      r[i] /= m[i * nt + i];
    }
    for (std::size_t i = nt; i-- > 0;) {
      for (std::size_t k = i + 1; k < nt; ++k) r[i] -= m[k * nt + i] * r[k];
      r[i] /= m[i * nt + i];
    }
    for (std::size_t i = 0; i < nt; ++i) c.poids[i] = static_cast<float>(r[i]);
  }
  return c;
}

// Writes a correction as the source of strategy/correction_table.cpp.
bool ecrire_correction(const std::string& fichier, const zs::Correction& c, const std::string& commande) {
  FILE* f = std::fopen(fichier.c_str(), "w");
  if (!f) return false;
  std::fprintf(f,
               "// SPDX-License-Identifier: GPL-3.0-or-later\n"
               "// The learned correction, written by zok_selfplay %s\n"
               "#include \"strategy/correction.h\"\n\nnamespace zok::strategie {\n\n"
               "const std::array<float, taille_table_correction> table_correction = {\n",
               commande.c_str());
  for (std::size_t k = 0; k < c.table.size(); ++k)
    std::fprintf(f, "%.2ff,%s", static_cast<double>(c.table[k]), k % 14 == 13 ? "\n" : " ");
  std::fprintf(f, "};\n\nconst std::array<float, nb_traits> poids_correction = {\n");
  for (std::size_t k = 0; k < c.poids.size(); ++k)
    std::fprintf(f, "%.3ff,%s", static_cast<double>(c.poids[k]), k % 10 == 9 || k + 1 == c.poids.size() ? "\n" : " ");
  std::fprintf(f, "};\n\n}  // namespace zok::strategie\n");
  return std::fclose(f) == 0;
}

// The learning rounds: from no correction, each round plays `parties` games with the correction so far
// (round r from seed graine + (r - 1) × parties), fits a new one to what the games of the last three
// rounds missed (play of a few corrections, so that the fit does not chase one policy's habits), takes
// W times it plus 1 - W times the one before (the first round takes it whole), and scores it on the
// held-out games; the best on them is written. Returns the best's held-out games.
std::vector<int> apprendre(const std::shared_ptr<const zs::Valeurs>& valeurs, long parties, std::uint64_t graine,
                           int tours, double melange, long temoins, std::uint64_t graine_temoins, int fils,
                           const std::string& fichier, const std::string& commande) {
  zs::Correction courante, meilleure;
  std::vector<std::vector<Ecarts>> memoire;
  std::vector<int> meilleurs;
  double record = -1;
  for (int r = 1; r <= tours; ++r) {
    std::vector<Ecarts> ecarts;
    jouer_parties(parties, graine + static_cast<std::uint64_t>(r - 1) * static_cast<std::uint64_t>(parties),
                  zs::Evaluateur::expert(valeurs, courante), nullptr, fils, &ecarts);
    memoire.push_back(std::move(ecarts));
    if (memoire.size() > 3) memoire.erase(memoire.begin());
    std::vector<Ecarts> toutes;
    for (const auto& x : memoire) toutes.insert(toutes.end(), x.begin(), x.end());
    const zs::Correction nouvelle = apprendre_correction(toutes, fils);
    const double w = r == 1 ? 1.0 : melange;
    for (std::size_t k = 0; k < courante.table.size(); ++k)
      courante.table[k] = static_cast<float>(w * nouvelle.table[k] + (1 - w) * courante.table[k]);
    for (std::size_t k = 0; k < courante.poids.size(); ++k)
      courante.poids[k] = static_cast<float>(w * nouvelle.poids[k] + (1 - w) * courante.poids[k]);
    const auto totaux = jouer_parties(temoins, graine_temoins, zs::Evaluateur::expert(valeurs, courante), nullptr, fils);
    const Resultat x = resultat(totaux);
    std::printf("round %d held-out mean %.2f ci95 %.2f %.2f\n", r, x.moyenne, x.moyenne - x.marge,
                x.moyenne + x.marge);
    std::fflush(stdout);
    if (x.moyenne > record) record = x.moyenne, meilleure = courante, meilleurs = totaux;
  }
  // The policy compares only states with as many turns left: an offset by turns left leaves every
  // decision as it is. One measured on the best's own games makes its expected totals its real ones.
  std::vector<Ecarts> ecarts;
  jouer_parties(parties, graine + static_cast<std::uint64_t>(tours) * static_cast<std::uint64_t>(parties),
                zs::Evaluateur::expert(valeurs, meilleure), nullptr, fils, &ecarts);
  std::array<double, zs::nb_cases + 1> somme{}, vus{};
  for (const Ecarts& partie : ecarts)
    for (const Ecart& e : partie) {
      const auto t = static_cast<std::size_t>(e.resume.restantes[0] + e.resume.restantes[1] + e.resume.restantes[2]);
      somme[t] += e.ecart - meilleure.valeur(e.resume);
      vus[t] += 1;
    }
  for (int a = 0; a < 14; ++a)
    for (int b = 0; b < 14; ++b)
      for (int d = 0; d < 14; ++d) {
        const auto t = static_cast<std::size_t>(a + b + d);
        if (vus[t] > 0)
          meilleure.table[zs::case_correction({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                               static_cast<std::uint8_t>(d)})] += static_cast<float>(somme[t] / vus[t]);
      }
  if (!ecrire_correction(fichier, meilleure, commande)) std::fprintf(stderr, "cannot write %s\n", fichier.c_str());
  return meilleurs;
}

// The rollout truth of the cells of a position after its third roll.
void sonder(const zs::Position& p, const zs::Evaluateur& evaluateur, long parties, std::uint64_t graine, int fils) {
  const zs::Analyse a = zs::analyser(p, evaluateur);
  const std::vector<int> cases = zs::liste_cases(zs::cases_legales(p));
  std::vector<std::vector<int>> totaux(cases.size(), std::vector<int>(static_cast<std::size_t>(parties)));
  en_parallele(parties, fils, [&](std::size_t, long g) {
    for (std::size_t i = 0; i < cases.size(); ++i)
      totaux[i][static_cast<std::size_t>(g)] =
          jouer_partie(graine + static_cast<std::uint64_t>(g), evaluateur, nullptr, nullptr, zs::jouer(p, cases[i]));
  });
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

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: zok_selfplay --games N --seed S --policy greedy|expert|master [--threads T] [--cache DIR]"
               " [--learn FILE [--rounds R] [--blend W] [--holdout-games H] [--holdout-seed HS] | --position TEXT]"
               " [--rollouts R] [--against POLICY]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  long parties = 1000, temoins = 50000;
  std::uint64_t graine = 1, graine_temoins = 5000000;
  std::string politique = "expert", cache, fichier_appris, position, contre;
  Maitre maitre;
  int fils = 1, tours = 1;
  double melange = 1;
  std::string commande;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) usage();
    const char* v = argv[++i];
    if (a != "--threads" && a != "--cache") commande += (commande.empty() ? "" : " ") + a + " " + v;
    if (a == "--games") parties = std::atol(v);
    else if (a == "--seed") graine = std::strtoull(v, nullptr, 10);
    else if (a == "--policy") politique = v;
    else if (a == "--threads") fils = std::max(1, std::atoi(v));
    else if (a == "--cache") cache = v;
    else if (a == "--learn") fichier_appris = v;
    else if (a == "--rounds") tours = std::atoi(v);
    else if (a == "--blend") melange = std::atof(v);
    else if (a == "--holdout-games") temoins = std::atol(v);
    else if (a == "--holdout-seed") graine_temoins = std::strtoull(v, nullptr, 10);
    else if (a == "--position")
      position = v;
    else if (a == "--rollouts") maitre.reglage.parties = std::max(1, std::atoi(v));
    else if (a == "--against") contre = v;
    else usage();
  }
  auto connue = [](const std::string& x) { return x == "greedy" || x == "expert" || x == "master"; };
  if (parties <= 0 || !connue(politique) || (!contre.empty() && !connue(contre))) usage();
  if (!fichier_appris.empty() && (politique != "expert" || !contre.empty())) usage();
  if (melange <= 0 || melange > 1 || tours < 1 || temoins < 2) usage();
  const std::optional<zs::Position> sondee = position.empty() ? std::nullopt : zs::lire_position(position);
  if (!position.empty() && (!sondee || sondee->lancers != 3 || politique != "expert" || !fichier_appris.empty()))
    usage();

  zs::Evaluateur evaluateur = zs::Evaluateur::glouton();
  std::shared_ptr<const zs::Valeurs> valeurs;
  if (politique != "greedy" || (!contre.empty() && contre != "greedy")) {
    const auto debut = std::chrono::steady_clock::now();
    valeurs = zs::charger_ou_calculer(cache, zs::calcul_normal(fils));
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

  std::vector<int> totaux;
  if (!fichier_appris.empty()) {
    totaux = apprendre(valeurs, parties, graine, tours, melange, temoins, graine_temoins, fils, fichier_appris,
                       commande);
    std::printf("best round, held out:\n");
  } else {
    totaux = jouer_parties(parties, graine, joueur(politique), politique == "master" ? &maitre : nullptr, fils);
    if (!contre.empty()) {
      const std::vector<int> autres =
          jouer_parties(parties, graine, joueur(contre), contre == "master" ? &maitre : nullptr, fils);
      std::vector<int> differences(totaux.size());
      for (std::size_t g = 0; g < totaux.size(); ++g) differences[g] = totaux[g] - autres[g];
      const Resultat a = resultat(autres), d = resultat(differences);
      std::printf("%s: mean %.2f sd %.2f ci95 %.2f %.2f\n", contre.c_str(), a.moyenne, a.ecart_type,
                  a.moyenne - a.marge, a.moyenne + a.marge);
      std::printf("paired %.2f ci95 %.2f %.2f against %s\n", d.moyenne, d.moyenne - d.marge, d.moyenne + d.marge,
                  contre.c_str());
    }
    if (politique == "master" || contre == "master")
      std::printf("master decisions cut short by the clock: %ld\n", maitre.coupees.load());
    if (politique != "greedy")
      std::printf("expectation %.2f\n", zs::SolutionTour(zs::Position{}, evaluateur).avant_premier_lancer());
  }
  const Resultat x = resultat(totaux);
  std::printf("mean %.2f sd %.2f games %zu ci95 %.2f %.2f\n", x.moyenne, x.ecart_type, totaux.size(),
              x.moyenne - x.marge, x.moyenne + x.marge);
  return 0;
}
