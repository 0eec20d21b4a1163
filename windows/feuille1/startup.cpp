// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: the start of a game, its end, the window's position and width, and Quitter.

#include "game/texte.h"
#include "rules/cles.h"
#include "rules/noms.h"
#include "rules/position.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille2/feuille2.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille5/feuille5.h"

namespace zok {

// A stored name obeys the rule of a typed one: what a name may not hold is dropped, with the
// message the name box gives.
std::string Feuille1::nom_lu(std::string_view champ) {
  std::string nom = sans_espaces(champ);
  if (const char* refus = refus_nom(nom)) {
    app.platform.message(refus, "Message d'erreur");
    nom = sans_espaces(nom_permis(nom));
  }
  return nom;
}

void Feuille1::demarrage() {
  joueurs = {};

  menu("M_Ouvrir").enabled = true;

  vue_des.peindre_faces();

  relance = 0;
  assistance = {};

  ini.lire_ini_si_besoin();
  const long long haut = ini.lire_nombre(cle_haut);
  const long long gauche = ini.lire_nombre(cle_gauche);
  for (std::size_t i = 0; i < 2; ++i) noms[i] = nom_lu(ini.lire_champ(cle_nom[i]));
  // Only 1 and 2 are ever stored; anything else plays as the one-player game the window shows.
  partie = nouvelle_partie(ini.lire_nombre(cle_nb_joueurs) == 2 ? 2 : 1);

  largeur_fenetre();
  const Position place = position_visible(gauche, haut, width, height, app.platform.screen_area());
  left = place.left;
  top = place.top;

  const bool deux = partie.nb_joueurs == 2;
  vue_feuille.montrer_plaque(0, noms[0]);
  vue_feuille.montrer_plaque(1, deux ? noms[1] : "");
  cocher_personnes(deux ? 2 : 1);

  msg->caption = vue_feuille.plaque(0) + " : 1° coup";
  vue_feuille.montrer(partie);
  lire_mode_ordinateur();
  lire_conseils();
}

void Feuille1::arret() {
  arreter_ordinateur();
  arreter_affinage();
  for (int face = 1; face <= 6; ++face) {
    ini.lire_ini_si_besoin();
    ini.ecrire_ini(cle_face(face), champ16(ini.lire_nombre(cle_face(face)) + partie.compte_faces[face]));
    partie.compte_faces[face] = 0;
  }
  const int nb_joueurs = joueurs.nb_joueurs_choisis(partie.nb_joueurs);
  memorise_position();
  ini.lire_ini_si_besoin();
  ini.ecrire_ini(cle_haut, champ16(session.haut_fenetre));
  ini.ecrire_ini(cle_gauche, champ16(session.gauche_fenetre));
  ini.ecrire_ini(cle_nom[0], texte16(noms[0]));
  ini.ecrire_ini(cle_nom[1], texte16(noms[1]));
  ini.ecrire_ini(cle_nb_joueurs, champ16(nb_joueurs));
  ecrire_mode_ordinateur();
  ecrire_conseils();
  if (relance == 0) app.quit();
}

void Feuille1::activation() {
  for (Form* f : std::initializer_list<Form*>{&fenetres_.record, &fenetres_.meilleurs_scores, &fenetres_.statistiques,
                                              &fenetres_.regle})
    app.unload(*f);
}

void Feuille1::memorise_position() {
  session.haut_fenetre = top;
  session.gauche_fenetre = left;
}

void Feuille1::largeur_fenetre() {
  width = partie.nb_joueurs == 2 ? 10000 : 7340;
}

void Feuille1::m_quitter() {
  relance = 0;
  arret();
}

}  // namespace zok
