// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/relecture.h"

#include <algorithm>

#include "game/sheet.h"

namespace zok {

void Relecture::ouvrir() {
  coup_relu = -1;
  lancer_relu = 2;
}

// The end-of-move mark stays as the last replay left it, so that the first replay of a run goes back
// to mode "2" only once a move has been shown whole.
void Relecture::charger(std::span<const Coup> enregistres) {
  std::copy(enregistres.begin(), enregistres.end(), coups.begin());
  coup_relu = 0;
  lancer_relu = 1;
}

Pas Relecture::avancer(int nb_remplies, int nb_joueurs) {
  if (nb_remplies == cases_par_joueur * nb_joueurs) return {};
  coup_relu = nb_remplies;
  const Coup& coup = coups[static_cast<std::size_t>(coup_relu)];
  Pas pas;
  if (!par_lancer) {
    pas.coup_entier = true;
    for (lancer_relu = 1; lancer_relu <= coup.lancers; ++lancer_relu)
      pas.lancers.push_back({coup.valeurs[static_cast<std::size_t>(lancer_relu - 1)], std::nullopt});
    pas.case_jouee = coup.case_jouee;
    return pas;
  }

  if (fin_de_coup == 1) lancer_relu = 1;
  fin_de_coup = 0;
  if (lancer_relu == coup.lancers + 1) {
    pas.case_jouee = coup.case_jouee;
  } else if (lancer_relu <= coup.lancers) {
    // The bars show the dice that the next roll of the move throws; after its last roll, those that
    // this roll threw.
    const int suivant = std::min(lancer_relu, coup.lancers - 1);
    std::array<int, 5> a_relancer{1, 1, 1, 1, 1};
    if (suivant > 0) a_relancer = coup.relances[static_cast<std::size_t>(suivant)];
    pas.lancers.push_back({coup.valeurs[static_cast<std::size_t>(lancer_relu - 1)], a_relancer});
    ++lancer_relu;
  }
  return pas;
}

// A whole move moves the cursor on whatever the click did; in the roll-by-roll mode a click that did
// not use the cell (declined at a confirmation, or refused) is made again by the next step.
void Relecture::case_rejouee(int nb_remplies, bool utilisee) {
  if (!par_lancer) {
    coup_relu = nb_remplies;
    fin_de_coup = 1;
  } else if (utilisee) {
    fin_de_coup = 1;
  }
}

// Refused at the end of a one-player replay only, where every cell of the player in turn is used.
std::optional<int> Relecture::reculer(int nb_remplies, int joueur) {
  if (par_lancer || nb_remplies == 0 || nb_remplies == cases_par_joueur * (joueur + 1)) return std::nullopt;
  fin_de_coup = 1;
  coup_relu = nb_remplies - 1;
  return coups[static_cast<std::size_t>(coup_relu)].case_jouee;
}

// "2" becomes "1" at any time before the end; "1" becomes "2" only before a load or between moves.
bool Relecture::mode_modifiable(int nb_joueurs) const {
  if (coup_relu == cases_par_joueur * nb_joueurs) return false;
  return !par_lancer || coup_relu == -1 || fin_de_coup == 1;
}

}  // namespace zok
