// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: its close cells settled by games played on to the end.
#include "strategy/maitre.h"

#include <algorithm>
#include <cmath>

#include "strategy/suite.h"

namespace zok::strategie {

namespace {

// How far, in standard errors of the paired mean, the games of a trail those of the best.
double retard(const std::vector<double>& meilleur, const std::vector<double>& autre) {
  // Game g of one is paired with game g of the other, so `meilleur` needs at least as many games
  // as `autre`, and `autre` at least two.
  const double n = static_cast<double>(autre.size());
  double somme = 0, carres = 0;
  for (std::size_t g = 0; g < autre.size(); ++g) {
    const double d = meilleur[g] - autre[g];
    somme += d;
    carres += d * d;
  }
  // This is the variance of the mean, not of one game: differences 1 and 3 give a mean of 2, a
  // variance of (5 - 4) / 1 = 1 and so a lag of 2.
  const double moyenne = somme / n, variance = std::max(carres / n - moyenne * moyenne, 0.0) / (n - 1);
  // With identical differences there is no error to divide by: a constant loss counts as
  // infinitely far behind, a tie or a constant gain as not behind.
  return variance > 0 ? moyenne / std::sqrt(variance) : (moyenne > 0 ? HUGE_VAL : 0.0);
}

}  // namespace

std::vector<Decision> cases_contestees(const Analyse& analyse, const Reglage& reglage) {
  std::vector<Decision> candidats;
  const Decision* meilleure = analyse.meilleure();
  if (!meilleure || !meilleure->est_case()) return candidats;
  for (const Decision& d : analyse.decisions())
    if (d.est_case() && meilleure->valeur - d.valeur <= reglage.ecart && static_cast<int>(candidats.size()) < reglage.candidats)
      candidats.push_back(d);
  // The best cell passes its own test with a gap of 0, so a lone candidate has no rival; the empty
  // list tells decision_maitre to take the best decision directly.
  if (candidats.size() < 2) candidats.clear();
  return candidats;
}

std::optional<Decision> meilleure_jouee(const Position& p, const std::vector<Decision>& candidats,
                                        const Evaluateur& expert, std::uint64_t graine,
                                        const std::function<bool()>& continuer, const Reglage& reglage) {
  const SolutionTour tour(p, expert, true);
  std::vector<std::vector<double>> mesures(candidats.size());
  std::vector<std::size_t> en_lice(candidats.size());
  // These are indices into `candidats` and `mesures`, so dropping a cell leaves the others'
  // numbers valid.
  for (std::size_t i = 0; i < en_lice.size(); ++i) en_lice[i] = i;
  auto somme = [&](std::size_t i) {
    double s = 0;
    for (double m : mesures[i]) s += m;
    return s;
  };
  // The best so far: the cells still in have played the same games.
  auto meilleur = [&] {
    return *std::max_element(en_lice.begin(), en_lice.end(),
                             [&](std::size_t a, std::size_t b) { return somme(a) < somme(b); });
  };
  int g = 0;
  // `continuer` is asked last and only between rounds, so the cells still in have equal numbers of
  // games and their sums compare like means.
  for (; g < reglage.parties && en_lice.size() > 1 && continuer(); ++g) {
    for (std::size_t i : en_lice)
      mesures[i].push_back(suite_estimee(p, tour, candidats[i], expert, graine + static_cast<std::uint64_t>(g)));
    // With a minimum of 48 the first look comes after 48 games, then after 64 and 80; a minimum of
    // 50 would wait for 64.
    if (g + 1 < std::max(reglage.minimum, 2) || (g + 1) % 16 != 0) continue;
    // Chosen before the erasure, because meilleur() reads the list being changed; sparing m keeps
    // that list from ever becoming empty.
    const std::size_t m = meilleur();
    std::erase_if(en_lice, [&](std::size_t i) { return i != m && retard(mesures[m], mesures[i]) > reglage.seuil; });
  }
  if (g == 0) return std::nullopt;
  return candidats[meilleur()];
}

Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const std::function<bool()>& continuer, const Reglage& reglage) {
  const Analyse a = tour.analyser(p.des, p.lancers);
  const std::vector<Decision> candidats = cases_contestees(a, reglage);
  if (candidats.empty()) return *a.meilleure();
  return meilleure_jouee(p, candidats, expert, graine, continuer, reglage).value_or(candidats.front());
}

Reflexion::Reflexion(const Position& p, std::vector<Decision> candidats, Evaluateur expert, std::uint64_t graine,
                     std::chrono::milliseconds duree, const Reglage& reglage)
    : decision_(candidats.front()) {
  // The deadline is fixed before the thread starts, so solving the turn there counts against
  // `duree`.
  const auto fin = std::chrono::steady_clock::now() + duree;
  fil_ = std::thread([this, p, candidats = std::move(candidats), expert = std::move(expert), graine, fin, reglage] {
    const auto d = meilleure_jouee(p, candidats, expert, graine, [this, fin] {
      return !arret_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < fin;
    }, reglage);
    // When no round was played, the first candidate set by the constructor stays.
    if (d) decision_ = *d;
    // Written after decision_, with a release that pairs with the acquire in prete(): a reader
    // that sees true also sees the final decision.
    prete_.store(true, std::memory_order_release);
  });
}

Reflexion::~Reflexion() {
  arret_ = true;
  fil_.join();
}

}  // namespace zok::strategie
