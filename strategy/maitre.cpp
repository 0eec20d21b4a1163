// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: the expert's close decisions settled by games played on to the end.
#include "strategy/maitre.h"

#include <algorithm>
#include <cmath>

namespace zok::strategie {

namespace {

// The rest of the turn from p with decision d, the later rolls from `faces`, then the cell used.
Position finir_tour(Position p, const SolutionTour& tour, Decision d, const std::array<Des, 3>& faces) {
  // p.lancers counts the rolls made, so as an index it points to the next one: after roll 1, the
  // dice not kept take their faces from faces[1]. A die uses the face at its own position,
  // whatever the others do. There are three rolls in faces, so the solution must give a cell after
  // the third.
  while (!d.est_case()) {
    for (std::size_t k = 0; k < 5; ++k)
      if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
    d = tour.meilleure(p.des, ++p.lancers);
  }
  return jouer(p, d.cellule);
}

// How far, in standard errors of the paired mean, the games of a trail those of the best.
double retard(const std::vector<int>& meilleur, const std::vector<int>& autre) {
  // Needs at least two games in autre, as the variance divides by n - 1, and as many in meilleur.
  // Differences 4, 0, 4, 0 have mean 2 and mean square 8, so the variance of the mean is (8 - 4) /
  // 3 = 1.33 and the result about 1.73.
  const double n = static_cast<double>(autre.size());
  double somme = 0, carres = 0;
  for (std::size_t g = 0; g < autre.size(); ++g) {
    const double d = meilleur[g] - autre[g];
    somme += d;
    carres += d * d;
  }
  const double moyenne = somme / n, variance = std::max(carres / n - moyenne * moyenne, 0.0) / (n - 1);
  // When every game differs by the same amount there is no spread to divide by: a positive gap
  // counts as infinitely far behind, equal totals as not behind.
  return variance > 0 ? moyenne / std::sqrt(variance) : (moyenne > 0 ? HUGE_VAL : 0.0);
}

}  // namespace

std::vector<Decision> decisions_contestees(const Analyse& analyse, const Reglage& reglage) {
  std::vector<Decision> candidats;
  const Decision* meilleure = analyse.meilleure();
  if (!meilleure || (!reglage.gardes && !meilleure->est_case())) return candidats;
  // The cap keeps the first decisions in the analysis's order. With a gap of 5, values 200, 197
  // and 194 leave the first two.
  for (const Decision& d : analyse.decisions())
    if ((reglage.gardes || d.est_case()) && meilleure->valeur - d.valeur <= reglage.ecart && static_cast<int>(candidats.size()) < reglage.candidats)
      candidats.push_back(d);
  // A single candidate has nothing to be compared with, so the caller gets an empty list and need
  // not play any game.
  if (candidats.size() < 2) candidats.clear();
  return candidats;
}

// Always uses fifteen draws, so the generator stands at the same point after each turn whichever
// dice were kept.
std::array<Des, 3> faces_du_tour(std::mt19937_64& rng) {
  std::array<Des, 3> faces;
  for (Des& f : faces)
    for (int& d : f) d = static_cast<int>(rng() % 6) + 1;
  return faces;
}

int jouer_la_suite(const Position& p, const SolutionTour& tour, const Decision& d, const Evaluateur& expert,
                   std::uint64_t graine) {
  std::mt19937_64 rng(graine);
  // All three rolls are drawn even though p has already made some; the faces of those rolls are
  // simply not used.
  Position q = finir_tour(p, tour, d, faces_du_tour(rng));
  while (!terminee(q)) {
    const std::array<Des, 3> faces = faces_du_tour(rng);
    // The turn is solved before its dice are set, from the sheet that the previous turn left.
    const SolutionTour suivant(q, expert, true);
    q.des = faces[0];
    q.lancers = 1;
    q = finir_tour(q, suivant, suivant.meilleure(q.des, 1), faces);
  }
  return total(q);
}

std::optional<Decision> meilleure_jouee(const Position& p, const SolutionTour& tour,
                                        const std::vector<Decision>& candidats, const Evaluateur& expert,
                                        std::uint64_t graine, const std::function<bool()>& continuer,
                                        const Reglage& reglage) {
  std::vector<std::vector<int>> totaux(candidats.size());
  std::vector<std::size_t> en_lice(candidats.size());
  for (std::size_t i = 0; i < en_lice.size(); ++i) en_lice[i] = i;
  auto somme = [&](std::size_t i) {
    long s = 0;
    for (int t : totaux[i]) s += t;
    return s;
  };
  // The best so far: the decisions still in have played the same games.
  auto meilleur = [&] {
    // Plain sums can be compared because each decision still in has the same number of games. On a
    // tie max_element returns the first, so the earlier candidate wins.
    return *std::max_element(en_lice.begin(), en_lice.end(),
                             [&](std::size_t a, std::size_t b) { return somme(a) < somme(b); });
  };
  int g = 0;
  // continuer is asked only between rounds: a round once begun is played for every decision still
  // in, which keeps their totals paired game by game.
  for (; g < reglage.parties && en_lice.size() > 1 && continuer(); ++g) {
    for (std::size_t i : en_lice)
      totaux[i].push_back(jouer_la_suite(p, tour, candidats[i], expert, graine + static_cast<std::uint64_t>(g)));
    // Decisions are dropped only at multiples of 16 games: with a minimum of 48, after 48, 64, 80
    // and so on.
    if (g + 1 < std::max(reglage.minimum, 2) || (g + 1) % 16 != 0) continue;
    const std::size_t m = meilleur();
    // The leader is never dropped, so en_lice cannot become empty.
    std::erase_if(en_lice, [&](std::size_t i) { return i != m && retard(totaux[m], totaux[i]) > reglage.seuil; });
  }
  if (g == 0) return std::nullopt;
  return candidats[meilleur()];
}

Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const std::function<bool()>& continuer, const Reglage& reglage) {
  const Analyse a = tour.analyser(p.des, p.lancers);
  const std::vector<Decision> candidats = decisions_contestees(a, reglage);
  // An empty list covers every case without hesitation. The analysis must then hold at least one
  // decision, since its best is dereferenced.
  if (candidats.empty()) return *a.meilleure();
  return meilleure_jouee(p, tour, candidats, expert, graine, continuer, reglage).value_or(candidats.front());
}

// The first candidate is copied before the list moves to the thread, and remains the answer if no
// round is played.
Reflexion::Reflexion(const Position& p, std::vector<Decision> candidats, Evaluateur expert, std::uint64_t graine,
                     std::chrono::milliseconds duree, const Reglage& reglage)
    : decision_(candidats.front()) {
  // The deadline is set before the thread starts, so solving the turn there counts against duree.
  const auto fin = std::chrono::steady_clock::now() + duree;
  fil_ = std::thread([this, p, candidats = std::move(candidats), expert = std::move(expert), graine, fin, reglage] {
    const SolutionTour tour(p, expert);
    const auto d = meilleure_jouee(p, tour, candidats, expert, graine, [this, fin] {
      return !arret_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < fin;
    }, reglage);
    if (d) decision_ = *d;
    // Stored after decision_ with release order: a reader that sees prete() true through its
    // acquire load also sees the final decision.
    prete_.store(true, std::memory_order_release);
  });
}

Reflexion::~Reflexion() {
  // The thread uses this object's members, so it must be joined before they go. It sees the flag
  // before its next round, and the join waits for the round under way.
  arret_ = true;
  fil_.join();
}

}  // namespace zok::strategie
