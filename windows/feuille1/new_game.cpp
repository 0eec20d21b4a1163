// SPDX-License-Identifier: GPL-3.0-or-later
// A new game, the number of players and the players' names, from the main window's menus.

#include "rules/noms.h"
#include "rules/platform.h"
#include "rules/utf8.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

// The series of the last ten scores holds the games of the first sheet alone: a two-player game or a
// replay neither takes a slot nor clears one, so a score stays in the series for ten such games.
void Feuille1::m_nouvelle() {
  if (joueurs.compte_dans_la_serie(partie.nb_joueurs)) {
    if (!partie_finie()) session.dernieres_parties[session.pos_partie] = 0;
    session.pos_partie = (session.pos_partie + 1) % 10;
  }
  relance = 1;
  arret();
  app.unload(*this);
  app.focus(*this);
}

// A replay plays the sheets of its saved game: the number of players is not chosen during it.
void Feuille1::m_un() {
  if (!joueurs.relecture()) choisir_nb_joueurs(1);
}

void Feuille1::m_deux() {
  if (!joueurs.relecture()) choisir_nb_joueurs(2);
}

// One or two players: the menu's check mark, the window's width, the second name plate and the list
// of the last one-player games, which only a one-player game offers.
void Feuille1::choisir_nb_joueurs(int n) {
  if (joueurs.personnes() == n) return;
  cocher_personnes(n);
  menu("M_Ordinateur").checked = false;
  joueurs.choisir_personnes();
  partie.nb_joueurs = n;
  largeur_fenetre();
  vue_feuille.montrer_plaque(1, n == 2 ? noms[1] : "");
  if (n == 2) vue_aides.cacher_liste();
  cmd_liste_parties->enabled = n == 1;
  tell(n == 2 ? "Deux joueurs." : "Un joueur.");
}

void Feuille1::cocher_personnes(int n) {
  joueurs.cocher_personnes(n);
  menu("M_Un").checked = n == 1;
  menu("M_Deux").checked = n == 2;
}

void Feuille1::m_nom() {
  for (int i = 0; i < 2; ++i) {
    texte[i]->set_text(noms[i]);
    texte[i]->move(4380, 840 + 360 * i);
  }
  noms_ouverts = true;
  // For a screen reader the keyboard goes to the first name, so that the letters typed go into it.
  if (!app.platform.screen_reader()) return;
  set_keyboard_focus(texte[0]);
  tell(texte[0]->accessible.name + " : " + texte[0]->caption + ". Tab : " + texte[1]->accessible.name + ".");
}

// Every change of a name box, typed or made by the program. A change made here to the box's text
// runs this again for the corrected text before the loop below goes on.
void Feuille1::texte_change(int i) {
  Element& boite = *texte[i];
  if (const char* refus = refus_nom(boite.caption)) {
    app.platform.message(refus, "Message d'erreur");
    boite.set_text(nom_permis(boite.caption));
  }
  while (character_count(boite.caption) > longueur_nom) {
    app.platform.message("Le nom est trop long", "Message d'erreur");
    boite.set_text(std::string(first_characters(boite.caption, longueur_nom)));
  }
  // The series of the last ten scores is the first player's: a new name there starts a new one.
  if (i == 0 && boite.caption != noms[0]) session.dernieres_parties.fill(0);
  noms[i] = boite.caption;
  if (i == 0) msg->caption = noms[0] + " : 1° coup";
  if (i < partie.nb_joueurs) montrer_nom(i);
}

void Feuille1::texte_dblclick(int) {
  if (texte[1]->caption != noms[0]) session.dernieres_parties.fill(0);
  noms = {texte[1]->caption, texte[0]->caption};
  for (int i = 0; i < 2; ++i) {
    texte[i]->set_text(noms[i]);
    if (i < partie.nb_joueurs) montrer_nom(i);
  }
  msg->caption = noms[0] + " : 1° coup";
}

}  // namespace zok
