// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sheet to the engine's position and the engine's decisions back.
#include "strategy/adaptateur.h"

namespace zok::strategie {

Position position(const Partie& partie, int joueur) {
  Position p;
  for (int i = 0; i < nb_cases; ++i) {
    const Case& c = partie.cases[static_cast<std::size_t>(case_partie(joueur, i))];
    const bool utilisee = c.etat == Etat::remplie || c.etat == Etat::barree;
    p.utilisee[static_cast<std::size_t>(i)] = utilisee;
    p.valeur[static_cast<std::size_t>(i)] = c.etat == Etat::remplie ? c.score : 0;
  }
  if (partie.joueur == joueur) {
    p.des = partie.des;
    p.lancers = partie.lancers;
  }
  return p;
}

std::array<int, 5> a_relancer(const Decision& decision) {
  std::array<int, 5> r{};
  for (std::size_t k = 0; k < 5; ++k) r[k] = decision.garde[k] ? 0 : 1;
  return r;
}

}  // namespace zok::strategie
