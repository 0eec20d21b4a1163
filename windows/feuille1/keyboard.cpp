// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard: each key stands for a click on the element it names, so it obeys every
// rule and question of that click and is ignored whenever the click would be. A frame shows the cell
// that Enter uses on the current player's sheet; the arrow keys move it.

#include <utility>

#include "rules/platform.h"
#include "windows/feuille1/feuille1.h"

namespace zok {
namespace {

// How far each outline of the frame lies outside the cell, and its width, in twips (15 a pixel):
// both stay outside the cell, so that its colours and text are not touched.
constexpr int bord_ext = 75, trait_ext = 45;
constexpr int bord_int = 30, trait_int = 30;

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
    "Alt+Retour arrière : tout effacer";

// The click of the mouse on e, at once: a key's own handler runs it, so that it can see its effect.
void cliquer(Element& e) {
  if (e.enabled && e.visible && e.on_click) e.on_click(e.index);
}

}  // namespace

void Feuille1::construire_cadre() {
  cadre = {0, 39};
  cadre_reprise = Partie::aucune;
  const struct {
    Color couleur;
    int trait;
  } traits[2] = {{rgb(0, 0, 0), trait_ext}, {rgb(255, 255, 255), trait_int}};
  for (int k = 0; k < 2; ++k) {
    Element& e = add(Kind::Shape, "cadre", k);
    e.border_color = traits[k].couleur;
    e.border_width = traits[k].trait / 15;
    e.visible = false;
    cadre_traits[static_cast<std::size_t>(k)] = &e;
  }
}

// The current player's sheet; against the computer, the player's own sheet all the time.
int Feuille1::feuille_cadre() const { return joueurs.feuille_encadree(partie.joueur); }

// The frame of a sheet follows the mouse, so that Enter acts on the cell the player last used or
// pointed at; the computer's sheet has no frame to follow.
void Feuille1::suivre_souris(int i) {
  const int p = joueur_de(i);
  if (joueurs.de(p).prend_les_clics()) cadre[static_cast<std::size_t>(p)] = i;
}

// The frame stands on its sheet's cell, or on the cell Enter has just used until the next event; it
// is shown from the first play key on, while a game is played (not replayed).
void Feuille1::placer_cadre() {
  if (!std::exchange(reprise_neuve, false)) cadre_reprise = Partie::aucune;
  const int i = cadre_reprise != Partie::aucune ? cadre_reprise : cadre[static_cast<std::size_t>(feuille_cadre())];
  const Element& cellule = *cas[static_cast<std::size_t>(i)];
  const bool montre = clavier_utilise && joueurs.de(feuille_cadre()).encadre() && !partie_finie();
  const int marges[2] = {bord_ext, bord_int};
  for (int k = 0; k < 2; ++k) {
    Element& e = *cadre_traits[static_cast<std::size_t>(k)];
    const int m = marges[k];
    e.move(cellule.left - m, cellule.top - m);
    e.width = cellule.width + 2 * m;
    e.height = cellule.height + 2 * m;
    e.visible = montre;
  }
  set_accessible_focus(montre ? cas[static_cast<std::size_t>(i)] : nullptr);
}

bool Feuille1::touche(std::string_view nom) {
  Element* cible = nullptr;
  int deplacement_ligne = 0, deplacement_colonne = 0;
  if (nom.size() == 1 && nom[0] >= '1' && nom[0] <= '5')
    cible = interrupteur[static_cast<std::size_t>(nom[0] - '1')];
  else if (nom == "G")
    cible = rouge;
  else if (nom == "R")
    cible = vert;
  else if (nom == "I")
    cible = inv_rv[0];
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

  clavier_utilise = true;
  const int reprise = cadre_reprise;
  cadre_reprise = Partie::aucune;
  if (!joueurs.de(feuille_cadre()).encadre() || partie_finie()) return true;

  const int feuille = feuille_cadre();
  int& i = cadre[static_cast<std::size_t>(feuille)];
  if (deplacement_ligne != 0 || deplacement_colonne != 0) {
    if (reprise != Partie::aucune) return true;  // the frame first comes back to the player's own sheet
    const int ligne = ligne_de(i) + deplacement_ligne, colonne = colonne_de(i) + deplacement_colonne;
    if (ligne >= 0 && ligne < 13 && colonne >= 0 && colonne < 3) i = indice_case(feuille, colonne, ligne);
    return true;
  }
  if (cible) {
    cliquer(*cible);
    return true;
  }
  // Enter: a click on the framed cell. When it passes the turn, the frame stays on that cell, so that
  // Enter again takes the move back as a second click would.
  const int cellule = reprise != Partie::aucune ? reprise : i;
  const int avant = partie.joueur;
  cliquer(*cas[static_cast<std::size_t>(cellule)]);
  if (partie.joueur != avant && joueur_de(cellule) == avant) {
    cadre_reprise = cellule;
    reprise_neuve = true;
  }
  return true;
}

void Feuille1::m_clavier() { app.platform.message(aide_clavier, "Zok"); }

}  // namespace zok
