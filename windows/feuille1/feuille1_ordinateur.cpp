// SPDX-License-Identifier: GPL-3.0-or-later
// The game against the computer: the second sheet, "Ordinateur", is played by the strategy engine.
// After each move of the player the computer's turn runs by itself, one step per tick of its timer
// (a roll, the dice it keeps, the cell it uses), so the player can follow it; meanwhile the player's
// clicks on the dice, the roll button and the cells are ignored, and the menus stay usable. The
// expert waits for the engine's tables before its first roll, saying so in the status line. The
// master plays as the expert but settles its close choices (the dice to keep, the cell) by games
// played on, on a thread of its own, within one step: the next tick takes its decision. The
// computer's dice count in no statistics. A replay plays no computer turn: it replays the moves.

#include <random>

#include "rules/cles.h"
#include "rules/data_file.h"
#include "rules/platform.h"
#include "strategy/adaptateur.h"
#include "strategy/service.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok {

namespace {

const std::string nom_ordinateur = "Ordinateur";

// Stored values of the level: 1 the beginner, 2 the expert (also when the key is absent), 3 the master.
constexpr int debutant = 1, expert = 2, maitre = 3;

}  // namespace

const std::string& Feuille1::nom_affiche(int p) const {
  return p == 1 && contre_ordinateur && !relecture ? nom_ordinateur : noms[static_cast<std::size_t>(p)];
}

bool Feuille1::tour_ordinateur() const {
  return contre_ordinateur && !relecture && partie.nb_joueurs == 2 && partie.joueur == 1 && !partie_finie();
}

bool Feuille1::en_preparation(bool expert) {
  if (!expert) return false;
  prog.moteur->demarrer();
  return !prog.moteur->pret();
}

bool Feuille1::entree_ignoree(int i) const {
  return tour_ordinateur() || (i >= 0 && contre_ordinateur && !relecture && joueur_de(i) == 1);
}

void Feuille1::m_ordinateur() {
  MenuItem& item = menu("M_Ordinateur");
  if (item.checked) return;
  menu("M_Un").checked = false;
  menu("M_Deux").checked = false;
  item.checked = true;
  contre_ordinateur = true;
  partie.nb_joueurs = 2;
  largeur_fenetre();
  jou[1]->caption = nom_affiche(1);
  // The player's sheet counts as a one-player game, in the last ten games too.
  cmd_liste_parties->enabled = true;
  en_preparation(niveau != Niveau::debutant);
}

void Feuille1::m_debutant() { choisir_niveau(Niveau::debutant); }
void Feuille1::m_expert() { choisir_niveau(Niveau::expert); }
void Feuille1::m_maitre() { choisir_niveau(Niveau::maitre); }

void Feuille1::choisir_niveau(Niveau n) {
  niveau = n;
  menu("M_Débutant").checked = n == Niveau::debutant;
  menu("M_Expert").checked = n == Niveau::expert;
  menu("M_Maître").checked = n == Niveau::maitre;
  if (contre_ordinateur) en_preparation(n != Niveau::debutant);
}

void Feuille1::lire_mode_ordinateur() {
  const DataFile& ini = prog.ini;
  contre_ordinateur = ini.lire_nombre(cle_ordinateur) == 1;
  const long long stocke = ini.lire_nombre(cle_niveau);
  choisir_niveau(stocke == debutant ? Niveau::debutant : stocke == maitre ? Niveau::maitre : Niveau::expert);
  if (!contre_ordinateur) return;
  contre_ordinateur = false;  // chosen again as from the menu
  m_ordinateur();
}

// The keys are written once the player has chosen the game against the computer or a level: until
// then the data file stays as it was.
void Feuille1::ecrire_mode_ordinateur() {
  DataFile& ini = prog.ini;
  if (contre_ordinateur || ini.contient(cle_ordinateur)) ini.ecrire_ini(cle_ordinateur, champ16(contre_ordinateur ? 1 : 0));
  const int stocke = niveau == Niveau::debutant ? debutant : niveau == Niveau::maitre ? maitre : expert;
  if (niveau != Niveau::expert || ini.contient(cle_niveau)) ini.ecrire_ini(cle_niveau, champ16(stocke));
}

void Feuille1::commencer_tour_ordinateur() {
  if (!tour_ordinateur()) return;
  lancer_bouton->enabled = false;
  const bool expert = niveau != Niveau::debutant;
  msg->caption = en_preparation(expert) ? texte_preparation : nom_ordinateur + " : 1° coup";
  garde_montree = false;
  tour_calcule.reset();
  minuterie_ordinateur->enabled = true;
}

void Feuille1::arreter_ordinateur() {
  minuterie_ordinateur->enabled = false;
  reflexion.reset();
  tour_calcule.reset();
}

void Feuille1::pas_ordinateur() {
  if (!tour_ordinateur() || prog.app.ended()) {
    arreter_ordinateur();
    return;
  }
  const bool expert = niveau != Niveau::debutant;
  if (!tour_calcule) {
    if (en_preparation(expert)) {
      msg->caption = texte_preparation;
      return;
    }
    tour_calcule.emplace(strategie::position(partie, 1), evaluateur(expert));
  }
  if (partie.lancers == 0 || garde_montree) {
    const std::array<int, 7> faces = partie.compte_faces;
    montrer_lancer(lancer_des());  // the same dice as the player's, counted nowhere
    partie.compte_faces = faces;
    lancer_bouton->enabled = false;
    msg->caption = partie.lancers == 3 ? nom_ordinateur + " : case ?" : texte_coup(nom_ordinateur, partie.lancers + 1);
    garde_montree = false;
    return;
  }
  strategie::Decision d;
  if (reflexion) {
    if (!reflexion->prete()) return;
    d = reflexion->decision();
    reflexion.reset();
  } else {
    d = tour_calcule->meilleure(partie.des, partie.lancers);
    if (niveau == Niveau::maitre) {
      std::vector<strategie::Decision> candidats =
          strategie::decisions_contestees(tour_calcule->analyser(partie.des, partie.lancers));
      if (!candidats.empty()) {
        reflexion = std::make_unique<strategie::Reflexion>(strategie::position(partie, 1), std::move(candidats),
                                                           evaluateur(), std::random_device{}(),
                                                           strategie::duree_reflexion);
        return;
      }
    }
  }
  if (!d.est_case()) {
    for (int k = 0; k < 5; ++k)
      if ((partie.a_relancer[static_cast<std::size_t>(k)] == 0) != d.garde[static_cast<std::size_t>(k)])
        basculer_de(partie, k);
    colorer_des();
    garde_montree = true;
    return;
  }
  arreter_ordinateur();
  utiliser_case(strategie::case_partie(1, d.cellule));
}

}  // namespace zok
