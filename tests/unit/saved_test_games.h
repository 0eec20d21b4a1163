#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games that follow every rule of play, for the saved-game tests: every move kind (one, two
// and three rolls), cells and masks below 10, the three columns of each sheet in turn.

#include <string>

#include "rules/saved_game_record.h"
#include "rules/utf8.h"

namespace zok::testing {

// The cell of the k-th move (0..38) of player p: the columns take turns, the descending one from its
// top, the ascending one from its bottom, the free one from its last line up.
inline int case_du_coup(int p, int k) {
  int rang = k / 3;
  switch (k % 3) {
    case 0: return 39 * p + rang;
    case 1: return 39 * p + 25 - rang;
    default: return 39 * p + 38 - rang;
  }
}

inline Coup coup_type(int n, int cellule) {
  Coup coup;
  coup.lancers = 3 - n % 3;
  coup.case_jouee = cellule;
  for (int d = 0; d < 5; ++d) {
    coup.valeurs[0][d] = 1 + (n + 2 * d) % 6;
    coup.relances[0][d] = 1;
  }
  for (int r = 1; r < coup.lancers; ++r) {
    int masque = 1 + (7 * n + 11 * r) % 31;
    for (int d = 0; d < 5; ++d) {
      coup.relances[r][d] = bit_masque(masque, d + 1);
      coup.valeurs[r][d] = coup.relances[r][d] ? 1 + (n + d + 3 * r) % 6 : coup.valeurs[r - 1][d];
    }
  }
  return coup;
}

inline PartieEnregistree partie_type(int nb_joueurs, std::string nom, std::string joueur1, std::string joueur2 = "") {
  PartieEnregistree partie;
  partie.nom = to_width(nom, longueur_nom_partie);
  partie.nb_joueurs = nb_joueurs;
  partie.joueurs = {joueur1, nb_joueurs == 2 ? joueur2 : ""};
  for (int n = 0; n < 39 * nb_joueurs; ++n)
    partie.coups.push_back(coup_type(n, case_du_coup(n % nb_joueurs, n / nb_joueurs)));
  return partie;
}

}  // namespace zok::testing
