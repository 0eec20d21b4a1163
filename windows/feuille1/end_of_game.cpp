// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game on the main window: the verdict, the ring of the last ten scores, the accounting
// written to the data file, and the record window when a record was beaten.

#include "rules/bilan.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille2/feuille2.h"

namespace zok {

void Feuille1::bilan_partie() {
  if (!partie_finie()) return;
  const int nb_joueurs = partie.nb_joueurs;
  const std::array<int, 2> totaux{totaux_joueur(partie, 0).total, totaux_joueur(partie, 1).total};
  // Against the computer, the player's sheet counts as a one-player game and the computer's nowhere.
  const Partie comptee = joueurs.de(1).est_ordinateur() ? partie_du_premier_joueur(partie) : partie;

  if (joueurs.compte_dans_la_serie(nb_joueurs)) session.dernieres_parties[session.pos_partie] = seize_bits(totaux[0]);
  if (!joueurs.relecture()) menu("M_Enregistrer").enabled = true;
  msg->caption = "Fin de partie.";
  if (nb_joueurs == 2) {
    for (int p = 0; p < 2; ++p)
      if (totaux[p] > totaux[1 - p]) {
        verdict[p]->caption = "GAGNANT";
        verdict[1 - p]->caption = "PERDANT";
      }
    if (totaux[0] == totaux[1]) verdict[2]->caption = "EGALITE";
  }
  if (joueurs.relecture()) return;

  ini.lire_ini_si_besoin();
  const Bilan bilan = zok::bilan_partie(comptee, noms, {session.dernieres_parties, session.pos_partie},
                                        [this](std::string_view cle) { return ini.lire_champ(cle); }, session.records);
  for (const auto& [cle, valeur] : bilan.champs) ini.ecrire_ini(cle, valeur);
  partie.compte_faces.fill(0);
  session.records = bilan.records;
  lancer_bouton->enabled = false;

  if (session.records.record_battu == 1) {
    memorise_position();
    app.focus(fenetres_.record);
  }
}

}  // namespace zok
