// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's analysis command: it hands the analysis window the cost of every move of the
// game just ended or of the saved game being replayed.

#include "rules/platform.h"
#include "strategy/analyse_partie.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille8/feuille8.h"

namespace zok {

// The main window's command: the analysis of the game that has just ended, or of the saved game
// being replayed (the whole of it), once the engine's tables are ready.
void Feuille1::m_analyse() {
  const bool enregistree = joueurs.relecture() && session.relecture.coup_relu >= 0;
  if (!enregistree && !partie_finie()) {
    app.platform.message("Une partie finie ou une partie enregistrée ouverte peut être analysée.", "Zok");
    return;
  }
  if (en_preparation()) {
    // The analysis opens by itself once the tables are ready (see tables_pretes).
    analyse_attendue = true;
    evaluateur();
    app.platform.message(std::string(texte_preparation) + "\nL'analyse s'ouvrira dès qu'il sera prêt.", "Zok");
    return;
  }
  analyse_attendue = false;
  memorise_position();
  Feuille8& f = fenetres_.analyse;
  // Already open, it is loaded again with these figures, its refinement under way dropped.
  if (f.loaded()) app.unload(f);
  f.joueurs.clear();
  const int nbj = partie.nb_joueurs;
  for (int p = 0; p < nbj; ++p) {
    if (joueurs.de(p).est_ordinateur()) continue;  // the computer's sheet
    // A replay's name plates show the saved game's names (none for a one-player game).
    std::string nom = joueurs.de(p).est_relu() ? vue_feuille.plaque(p) : "";
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    if (nom.empty()) nom = noms[static_cast<std::size_t>(p)];
    f.joueurs.push_back({nom, strategie::analyser_partie(session.relecture.coups, 39 * nbj, nbj, p, evaluateur())});
  }
  f.expert = evaluateur();
  f.affinage = session.affinage;
  app.focus(f);
}

}  // namespace zok
