// SPDX-License-Identifier: GPL-3.0-or-later
// The last turns of a game solved exactly, turn by turn.
#include "strategy/fin_de_partie.h"

#include <limits>

#include "strategy/tour.h"

namespace zok::strategie {

int cases_restantes(const Position& p) {
  int n = 0;
  for (bool u : p.utilisee) n += u ? 0 : 1;
  return n;
}

Position apres_score(Position p, int c, int s) {
  p.valeur[static_cast<std::size_t>(c)] = s;
  p.utilisee[static_cast<std::size_t>(c)] = true;
  p.lancers = 0;
  return p;
}

double reste_exact(const Position& p, const Valeurs& v) {
  const Etats e = etats(p);
  int colonnes = 0, seule = 0;
  for (int c = 0; c < 3; ++c)
    if (e.restantes[static_cast<std::size_t>(c)] > 0) ++colonnes, seule = c;
  if (colonnes == 0) return 0;
  // A column alone is what its table solves: one cell a turn, each turn exact.
  if (colonnes == 1) return v.colonne(seule, e.etat[static_cast<std::size_t>(seule)]);
  const Bareme& b = Bareme::instance();
  std::array<float, nb_jets> fin;
  fin.fill(-std::numeric_limits<float>::infinity());
  for (int c : liste_cases(cases_legales(p))) {
    // The score, its bonus and the rest of the game.
    const auto suite = par_score(b.ligne(c % 13, valeur_paire(p, c)), [&](int s) {
      return static_cast<float>(s + apres(e, c / 13, c % 13, s).bonus + reste_exact(apres_score(p, c, s), v));
    });
    for (std::size_t j = 0; j < fin.size(); ++j) fin[j] = std::max(fin[j], suite[j]);
  }
  Tour tour;
  tour.calculer(fin.data());
  return tour.debut;
}

}  // namespace zok::strategie
