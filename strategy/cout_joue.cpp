// SPDX-License-Identifier: GPL-3.0-or-later
// Costs measured by paired games played on, block by block on several threads.
#include "strategy/cout_joue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "strategy/fin_de_partie.h"
#include "strategy/suite.h"

namespace zok::strategie {

bool meme_decision(const Des& des, const Decision& a, const Decision& b) {
  if (a.est_case() || b.est_case()) return a.cellule == b.cellule;
  // Masks are compared as multisets: with dice 3 3 5 1 2, keeping the first 3 or the second is one
  // decision.
  return garde_du_masque(des, a.garde) == garde_du_masque(des, b.garde);
}

bool a_affiner(const Position& p, const Decision& meilleure, const Decision& jouee) {
  return cases_restantes(p) > cases_exactes && !meme_decision(p.des, meilleure, jouee);
}

std::optional<CoutJoue> cout_joue(const Position& p, const Decision& meilleure, const Decision& jouee,
                                  const Evaluateur& expert, std::uint64_t graine, const std::atomic<bool>& arret,
                                  const ReglageCout& reglage) {
  if (meme_decision(p.des, meilleure, jouee)) return CoutJoue{};
  const SolutionTour tour(p, expert, true);
  // A block has at least two games, since the variance below divides by n - 1.
  const int bloc = std::max(reglage.bloc, 2), fils = std::max(reglage.fils, 1);
  std::vector<double> ecarts;
  double somme = 0, carres = 0;
  CoutJoue r;
  // The limit is tested between whole blocks, so the last one may pass it: a maximum of 1000 with
  // blocks of 512 plays 1024.
  while (static_cast<int>(ecarts.size()) < reglage.maximum) {
    const std::size_t debut = ecarts.size();
    // The vector grows before the threads start, so nothing is reallocated while each writes to
    // its own slots.
    ecarts.resize(debut + static_cast<std::size_t>(bloc));
    std::atomic<std::size_t> suivante{debut};
    auto jouer_bloc = [&] {
      for (std::size_t g; !arret.load(std::memory_order_relaxed) && (g = suivante++) < ecarts.size();) {
        const std::uint64_t s = graine + g;
        ecarts[g] = suite_estimee(p, tour, meilleure, expert, s) - suite_estimee(p, tour, jouee, expert, s);
      }
    };
    std::vector<std::thread> autres;
    for (int f = 1; f < fils; ++f) autres.emplace_back(jouer_bloc);
    jouer_bloc();
    for (std::thread& t : autres) t.join();
    // A stopped block may hold slots still at 0, so it must not reach the sums.
    if (arret.load()) return std::nullopt;
    // Adding in index order, after the join, gives the same rounding whatever the number of
    // threads.
    for (std::size_t g = debut; g < ecarts.size(); ++g) {
      somme += ecarts[g];
      carres += ecarts[g] * ecarts[g];
    }
    const double n = static_cast<double>(ecarts.size());
    r.cout = somme / n;
    // Differences 1 and 3 give a cost of 2, a spread of sqrt((10 - 8) / 1) = 1.41 and an error of
    // 1; the max stops rounding from putting a negative under the root.
    r.ecart = std::sqrt(std::max(carres - n * r.cout * r.cout, 0.0) / (n - 1));
    r.erreur = r.ecart / std::sqrt(n);
    r.parties = static_cast<int>(ecarts.size());
    if (r.erreur < reglage.erreur) break;
  }
  return r;
}

Affinage::Affinage(std::vector<Choix> choix, Evaluateur expert, std::uint64_t graine,
                   std::function<void(std::size_t, const CoutJoue&)> pret, const ReglageCout& reglage)
    : fil_([this, choix = std::move(choix), expert = std::move(expert), graine, pret = std::move(pret), reglage] {
        for (std::size_t i = 0; i < choix.size(); ++i) {
          const Choix& c = choix[i];
          const auto r = cout_joue(c.position, c.meilleure, c.jouee, expert, graine, arret_, reglage);
          if (!r) return;
          pret(i, *r);
        }
      }) {}

Affinage::~Affinage() {
  // Set before the join, which otherwise would wait for the choices still to be refined.
  arret_ = true;
  fil_.join();
}

}  // namespace zok::strategie
