// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's analysis command: it hands the analysis window the cost of every move of the
// game just ended or of the saved game being replayed.

#include "rules/platform.h"
#include "strategy/analyse_partie.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille8/feuille8.h"

namespace zok {

// The main window's command: the analysis of the game that has just ended, or of the saved game
// being replayed (the whole of it). Asked for before the engine's tables are ready, the window opens
// at once and says so, and is filled once they are (see tables_pretes).
void Feuille1::m_analyse() {
  const bool enregistree = joueurs.relecture() && session.relecture.coup_relu >= 0;
  if (!enregistree && !partie_finie()) {
    app.platform.message("Une partie finie ou une partie enregistrée ouverte peut être analysée.", "Zok");
    return;
  }
  analyse_attendue = en_preparation();
  // Asked for now, the tables say when they are ready.
  std::optional<strategie::Evaluateur> expert = evaluateur();
  if (analyse_attendue) expert.reset();
  std::vector<Feuille8::Joueur> analyses;
  const int nbj = partie.nb_joueurs;
  for (int p = 0; p < nbj; ++p) {
    if (joueurs.de(p).est_ordinateur()) continue;  // the computer's sheet
    // A replay's name plates show the saved game's names (none for a one-player game).
    std::string nom = joueurs.de(p).est_relu() ? vue_feuille.plaque(p) : "";
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    if (nom.empty()) nom = noms[static_cast<std::size_t>(p)];
    analyses.push_back({nom, expert ? strategie::analyser_partie(session.relecture.coups, 39 * nbj, nbj, p, *expert)
                                    : strategie::AnalysePartie{}});
  }
  Feuille8& f = fenetres_.analyse;
  // Already open, it shows these figures, its refinement under way dropped.
  f.analyser(std::move(analyses), std::move(expert), session.affinage);
  if (f.loaded()) return;
  memorise_position();
  f.largeur_jeu = width;
  app.focus(f);
}

}  // namespace zok
