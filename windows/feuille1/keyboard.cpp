// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard: each key stands for a click on the element it names, so it obeys every
// rule and question of that click and is ignored whenever the click would be. A frame (`Cadre`)
// shows the cell that Enter uses on the current player's sheet; the arrow keys move it.

#include <utility>

#include "rules/platform.h"
#include "windows/feuille1/feuille1.h"

namespace zok {
namespace {

constexpr const char* aide_clavier =
    "Le jeu se joue aussi au clavier, quand aucun nom n'est en cours de saisie :\n"
    "\n"
    "Espace : lancer les dés\n"
    "1 à 5 : garder ou relancer le dé 1 à 5\n"
    "G : garder tous les dés\n"
    "R : relancer tous les dés\n"
    "I : inverser le choix des dés\n"
    "Flèches : déplacer le cadre d'une case sur la feuille\n"
    "Entrée : remplir ou barrer la case encadrée ; une seconde fois, reprendre le coup\n"
    "Tab : passer d'un nom à l'autre quand les noms sont ouverts\n"
    "\n"
    "Les touches des menus :\n"
    "\n"
    "F1 : un joueur\n"
    "F2 : deux joueurs\n"
    "F3 : nouvelle partie\n"
    "F4 : quitter\n"
    "F5 : statistiques\n"
    "F6 : répartition des scores\n"
    "F7 : meilleurs scores\n"
    "F8 : contre l'ordinateur\n"
    "F9 : conseils\n"
    "F11 : analyse de la partie\n"
    "Alt+Retour arrière : tout effacer\n"
    "F10 : la barre des menus";

// The click of the mouse on e, at once: a key's own handler runs it, so that it can see its effect.
void cliquer(Element& e) {
  if (e.enabled && e.visible && e.on_click) e.on_click(e.index);
}

}  // namespace

// The current player's sheet; against the computer, the player's own sheet all the time.
int Feuille1::feuille_cadre() const { return joueurs.feuille_encadree(partie.joueur); }

// The frame of a sheet follows the mouse, so that Enter acts on the cell the player last used or
// pointed at; the computer's sheet has no frame to follow.
void Feuille1::suivre_souris(int i) {
  if (joueurs.de(joueur_de(i)).prend_les_clics()) cadre.suivre(i);
}

// The frame is shown while a game is played (not replayed).
void Feuille1::placer_cadre() {
  const int feuille = feuille_cadre();
  set_accessible_focus(cadre.placer(vue_feuille.cas, feuille, joueurs.de(feuille).encadre() && !partie_finie()));
}

bool Feuille1::touche(std::string_view nom) {
  Element* cible = nullptr;
  int deplacement_ligne = 0, deplacement_colonne = 0;
  if (nom.size() == 1 && nom[0] >= '1' && nom[0] <= '5')
    cible = vue_des.interrupteur[static_cast<std::size_t>(nom[0] - '1')];
  else if (nom == "G")
    cible = vue_des.rouge;
  else if (nom == "R")
    cible = vue_des.vert;
  else if (nom == "I")
    cible = vue_des.inv_rv[0];
  else if (nom == "Space")
    cible = lancer_bouton;
  else if (nom == "Up")
    deplacement_ligne = -1;
  else if (nom == "Down")
    deplacement_ligne = 1;
  else if (nom == "Left")
    deplacement_colonne = -1;
  else if (nom == "Right")
    deplacement_colonne = 1;
  else if (nom != "Enter")
    return false;

  const int reprise = cadre.touche();
  if (!joueurs.de(feuille_cadre()).encadre() || partie_finie()) return true;

  const int feuille = feuille_cadre();
  int& i = cadre.case_de(feuille);
  if (deplacement_ligne != 0 || deplacement_colonne != 0) {
    if (reprise != Partie::aucune) return true;  // the frame first comes back to the player's own sheet
    const int ligne = ligne_de(i) + deplacement_ligne, colonne = colonne_de(i) + deplacement_colonne;
    if (ligne >= 0 && ligne < 13 && colonne >= 0 && colonne < 3) i = indice_case(feuille, colonne, ligne);
    return true;
  }
  if (cible) {
    if (!cible->enabled) tell(refus_des());
    cliquer(*cible);
    return true;
  }
  // Enter: a click on the framed cell. When it passes the turn, the frame stays on that cell, so that
  // Enter again takes the move back as a second click would.
  const int cellule = reprise != Partie::aucune ? reprise : i;
  const int avant = partie.joueur;
  cliquer(*vue_feuille.cas[static_cast<std::size_t>(cellule)]);
  if (partie.joueur != avant && joueur_de(cellule) == avant) cadre.garder(cellule);
  return true;
}

void Feuille1::m_clavier() { app.platform.message(aide_clavier, "Zok"); }

}  // namespace zok
