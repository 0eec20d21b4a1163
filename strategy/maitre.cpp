// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: the expert's close cell choices settled by games played on to the end.
#include "strategy/maitre.h"

#include <algorithm>
#include <random>

namespace zok::strategie {

std::vector<int> cases_contestees(const Analyse& analyse, const Reglage& reglage) {
  std::vector<int> cases;
  const Decision* meilleure = analyse.meilleure();
  if (!meilleure || !meilleure->est_case()) return cases;
  for (const Decision& d : analyse.decisions())
    if (d.est_case() && meilleure->valeur - d.valeur <= reglage.ecart &&
        static_cast<int>(cases.size()) < reglage.candidats)
      cases.push_back(d.cellule);
  if (cases.size() < 2) cases.clear();
  return cases;
}

int jouer_la_suite(Position p, const Evaluateur& expert, std::uint64_t graine) {
  std::mt19937_64 rng(graine);
  while (!terminee(p)) {
    // Each turn draws the faces of its three rolls die by die whatever is kept, so that the games
    // played on from different cells with one seed meet the same dice turn after turn.
    std::array<Des, 3> faces;
    for (Des& f : faces)
      for (int& d : f) d = static_cast<int>(rng() % 6) + 1;
    const SolutionTour tour(p, expert);
    p.des = faces[0];
    p.lancers = 1;
    Decision d = tour.meilleure(p.des, p.lancers);
    while (!d.est_case()) {
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
      d = tour.meilleure(p.des, ++p.lancers);
    }
    p = jouer(p, d.cellule);
  }
  return total(p);
}

std::optional<int> meilleure_jouee(const Position& p, const std::vector<int>& cases, const Evaluateur& expert,
                                   int parties, std::uint64_t graine, const std::function<bool()>& continuer) {
  std::vector<long> sommes(cases.size());
  int g = 0;
  for (; g < parties && continuer(); ++g)
    for (std::size_t i = 0; i < cases.size(); ++i)
      sommes[i] += jouer_la_suite(jouer(p, cases[i]), expert, graine + static_cast<std::uint64_t>(g));
  if (g == 0) return std::nullopt;
  return cases[static_cast<std::size_t>(std::max_element(sommes.begin(), sommes.end()) - sommes.begin())];
}

Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const Reglage& reglage) {
  const Analyse a = tour.analyser(p.des, p.lancers);
  const std::vector<int> cases = cases_contestees(a, reglage);
  if (cases.empty()) return *a.meilleure();
  Decision d;
  d.cellule = *meilleure_jouee(p, cases, expert, reglage.parties, graine, [] { return true; });
  return d;
}

Reflexion::Reflexion(const Position& p, std::vector<int> cases, Evaluateur expert, std::uint64_t graine,
                     std::chrono::milliseconds duree, const Reglage& reglage)
    : cellule_(cases.front()) {
  const auto fin = std::chrono::steady_clock::now() + duree;
  fil_ = std::thread([this, p, cases = std::move(cases), expert = std::move(expert), graine, fin, reglage] {
    const auto c = meilleure_jouee(p, cases, expert, reglage.parties, graine, [this, fin] {
      return !arret_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < fin;
    });
    if (c) cellule_ = *c;
    prete_.store(true, std::memory_order_release);
  });
}

Reflexion::~Reflexion() {
  arret_ = true;
  fil_.join();
}

}  // namespace zok::strategie
