// SPDX-License-Identifier: GPL-3.0-or-later
// The game against the computer: the second sheet, "Ordinateur", is played by the strategy engine.
// After each move of the player the computer's turn runs by itself, one step per tick of its timer
// (a roll, the dice it keeps, the cell it uses), so the player can follow it; meanwhile the player's
// clicks on the dice, the roll button and the cells are ignored, and the menus stay usable. The
// expert waits for the engine's tables before its first roll, saying so in the status line, then
// announces its first roll as any turn does; the master looks one turn further and settles its
// close cells by games played on, on a thread of its own, within one step. The computer player says
// what each step is (`Ordinateur`); the window plays it as the player's click would be. The
// computer's dice count in no statistics. A replay plays no computer turn: it replays the moves.

#include "rules/cles.h"
#include "rules/data_file.h"
#include "rules/platform.h"
#include "strategy/service.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

const std::string nom_ordinateur = "Ordinateur";

// Stored values of the level: 1 the beginner, 2 the expert (also when the key is absent), 3 the master.
constexpr int stocke_debutant = 1, stocke_expert = 2, stocke_maitre = 3;

}  // namespace

const std::string& Feuille1::nom_affiche(int p) const {
  return joueurs.de(p).est_ordinateur() ? nom_ordinateur : noms[static_cast<std::size_t>(p)];
}

std::string Feuille1::nom_parle(int p) const {
  const std::string& nom = nom_affiche(p);
  return nom.find_first_not_of(' ') == std::string::npos ? "joueur " + std::to_string(p + 1) : nom;
}

void Feuille1::montrer_nom(int p) {
  const Joueur j = joueurs.de(p);
  constexpr const char* niveaux[] = {"Débutant", "Expert", "Maître"};
  vue_feuille.montrer_plaque(p, nom_affiche(p), j.est_ordinateur() ? niveaux[static_cast<int>(j.niveau())] : "");
}

bool Feuille1::en_preparation(bool expert) {
  if (!expert) return false;
  session.moteur->demarrer();
  return !session.moteur->pret();
}

bool Feuille1::clic_pris(int i) const {
  return (partie_finie() || au_trait().prend_les_clics()) && (i < 0 || joueurs.de(joueur_de(i)).prend_les_clics());
}

void Feuille1::m_ordinateur() {
  // The computer's item is ticked already, or a replay plays the sheets of its saved game.
  if (joueurs.personnes() == 0 || joueurs.relecture()) return;
  joueurs.choisir_ordinateur(true);
  menu("M_Un").checked = false;
  menu("M_Deux").checked = false;
  menu("M_Ordinateur").checked = true;
  partie.nb_joueurs = 2;
  largeur_fenetre();
  montrer_nom(1);
  // The player's sheet counts as a one-player game, in the last ten games too.
  cmd_liste_parties->enabled = true;
  en_preparation(joueurs.de(1).expert());
  tell("Contre l'ordinateur.");
}

void Feuille1::m_debutant() { choisir_niveau(Niveau::debutant); }
void Feuille1::m_expert() { choisir_niveau(Niveau::expert); }
void Feuille1::m_maitre() { choisir_niveau(Niveau::maitre); }

void Feuille1::choisir_niveau(Niveau n) {
  joueurs.choisir_niveau(n);
  menu("M_Débutant").checked = n == Niveau::debutant;
  menu("M_Expert").checked = n == Niveau::expert;
  menu("M_Maître").checked = n == Niveau::maitre;
  if (!joueurs.contre_ordinateur()) return;
  montrer_nom(1);
  en_preparation(n != Niveau::debutant);
}

void Feuille1::lire_mode_ordinateur() {
  const long long stocke = ini.lire_nombre(cle_niveau);
  choisir_niveau(stocke == stocke_debutant ? Niveau::debutant : stocke == stocke_maitre ? Niveau::maitre : Niveau::expert);
  if (ini.lire_nombre(cle_ordinateur) == 1) m_ordinateur();  // chosen again as from the menu
}

// The keys are written once the player has chosen the game against the computer or a level: until
// then the data file stays as it was.
void Feuille1::ecrire_mode_ordinateur() {
  const bool contre = joueurs.contre_ordinateur();
  if (contre || ini.contient(cle_ordinateur)) ini.ecrire_ini(cle_ordinateur, champ16(contre ? 1 : 0));
  const Niveau niveau = joueurs.niveau();
  const int stocke = niveau == Niveau::debutant ? stocke_debutant : niveau == Niveau::maitre ? stocke_maitre : stocke_expert;
  if (niveau != Niveau::expert || ini.contient(cle_niveau)) ini.ecrire_ini(cle_niveau, champ16(stocke));
}

void Feuille1::commencer_tour_ordinateur() {
  if (!tour_ordinateur()) return;
  lancer_bouton->enabled = false;
  msg->caption = en_preparation(au_trait().expert()) ? texte_preparation : nom_ordinateur + " : 1° coup";
  ordinateur.arreter();
  minuterie_ordinateur->enabled = true;
}

void Feuille1::arreter_ordinateur() {
  minuterie_ordinateur->enabled = false;
  ordinateur.arreter();
}

void Feuille1::pas_ordinateur() {
  if (!tour_ordinateur() || app.ended()) {
    arreter_ordinateur();
    return;
  }
  const Action action = ordinateur.pas(partie, au_trait().niveau(), [this](bool expert) {
    return en_preparation(expert) ? std::nullopt : std::optional(evaluateur(expert));
  });
  switch (action.genre) {
    case Action::Genre::preparation: msg->caption = texte_preparation; return;
    case Action::Genre::debut: msg->caption = nom_ordinateur + " : 1° coup"; return;
    case Action::Genre::reflexion: return;
    case Action::Genre::lancer: {
      const std::array<int, 7> faces = partie.compte_faces;
      montrer_lancer(lancer_des());  // the same dice as the player's, counted nowhere
      partie.compte_faces = faces;
      if (partie.lancers == 1) conseiller();  // what the coach said of the player's move goes
      lancer_bouton->enabled = false;
      msg->caption =
          partie.lancers == 3 ? nom_ordinateur + " : case ?" : texte_coup(nom_ordinateur, partie.lancers + 1);
      return;
    }
    case Action::Genre::garder:
      for (int k = 0; k < 5; ++k)
        if ((partie.a_relancer[static_cast<std::size_t>(k)] == 0) != action.garde[static_cast<std::size_t>(k)])
          basculer_de(partie, k);
      vue_des.colorer(partie.a_relancer);
      return;
    case Action::Genre::case_jouee:
      arreter_ordinateur();
      utiliser_case(action.cellule);
      return;
  }
}

}  // namespace zok
