// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a finished game at the end of the data file, listing the saved games, and replaying one on
// the main window: the replay value says what each step shows and the window plays it through its
// roll and cell routines, with both sheets played by the replay so that nothing is counted, recorded
// or written to the data file.

#include <algorithm>
#include <optional>

#include "game/texte.h"
#include "rules/noms.h"
#include "rules/platform.h"
#include "rules/saved_game_record.h"
#include "rules/utf8.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

constexpr int longueur_nom_liste = 10;
// The list opens on its last game, and a list of 49 games or more on its 48th, as one that stops at
// 49 games does: every game after it is the next one, reached with "<<".
constexpr int ouverture_max = 48;

}  // namespace

// ---- Save ----

void Feuille1::m_enregistrer() { vue_sauvegardes.montrer_sauvegarde(); }

void Feuille1::benregistrer_change() {
  Element& boite = *vue_sauvegardes.benregistrer;
  while (character_count(boite.caption) > longueur_nom_partie) {
    app.platform.message("Le nom est trop long", "Message d'erreur");
    boite.set_text(std::string(first_characters(boite.caption, longueur_nom_partie)));
  }
}

void Feuille1::ok_click() {
  const std::string& nom = vue_sauvegardes.benregistrer->caption;
  if (const char* refus = refus_nom_de_partie(nom)) {
    app.platform.message(refus, "Message d'erreur");
    return;
  }
  ini.lire_ini_si_besoin();
  const int nb_joueurs = partie.nb_joueurs;
  PartieEnregistree enregistree{
      nom, nb_joueurs, {sans_espaces(vue_feuille.plaque(0)), sans_espaces(vue_feuille.plaque(1))}, {}};
  enregistree.coups.assign(session.relecture.coups.begin(), session.relecture.coups.begin() + 39 * nb_joueurs);
  ini.ajouter(ecrire_partie(enregistree));
  vue_sauvegardes.cacher_sauvegarde();
  vue_sauvegardes.benregistrer->set_text("");
  menu("M_Enregistrer").enabled = false;
}

// ---- Open and list ----

void Feuille1::m_ouvrir() {
  partie.options.confirmer_barrer = false;
  lancer_bouton->enabled = false;
  vue_sauvegardes.montrer_ouverture();
  vue_sauvegardes.fermer_sauvegarde();

  ini.lire_ini_si_besoin();
  const std::string& contenu = ini.contenu_ini();
  SavedGames& liste = session.parties;
  liste.pos_parties.resize(1);
  liste.noms_parties.resize(1);
  for (std::size_t position : positions_parties(contenu, ini.debut_des_parties())) {
    liste.pos_parties.push_back(static_cast<int>(position));
    liste.noms_parties.push_back(debut_nom_partie(contenu, position, longueur_nom_liste));
  }
  liste.partie_affichee = std::min(static_cast<int>(liste.pos_parties.size()) - 1, ouverture_max);
  vue_sauvegardes.benregistrer->set_text(liste.noms_parties[liste.partie_affichee]);
  session.relecture.ouvrir();
}

void Feuille1::boutd_click() { montrer_partie(session.parties.partie_affichee + 1); }

void Feuille1::boutg_click() { montrer_partie(session.parties.partie_affichee - 1); }

void Feuille1::montrer_partie(int k) {
  SavedGames& liste = session.parties;
  if (k < 1 || k >= static_cast<int>(liste.pos_parties.size())) return;
  liste.partie_affichee = k;
  vue_sauvegardes.benregistrer->set_text(liste.noms_parties[static_cast<std::size_t>(k)]);
}

// ---- Replay ----

void Feuille1::continuer_click() {
  lancer_bouton->enabled = false;
  if (!vue_sauvegardes.benregistrer->caption.empty())
    charger_partie();
  else if (joueurs.relecture())  // before a game is loaded there is nothing to step through
    avancer_relecture();
}

void Feuille1::charger_partie() {
  SavedGames& liste = session.parties;
  std::size_t position = liste.pos_parties[liste.partie_affichee];
  const std::string& contenu = ini.contenu_ini();
  if (position == 0 || position >= contenu.size()) return;  // the list shows no game
  std::optional<PartieEnregistree> enregistree = lire_partie(std::string_view(contenu).substr(position));
  if (!enregistree) {
    app.platform.message("Cette partie enregistrée est endommagée : elle ne peut pas être rejouée.", "Zok");
    return;
  }

  joueurs.rejouer(partie.nb_joueurs);
  vue_sauvegardes.benregistrer->set_text("");
  choisir_nb_joueurs(enregistree->nb_joueurs);
  // A name plate shows its item as read, with the space that ends it.
  for (int p = 0; p < enregistree->nb_joueurs; ++p) vue_feuille.montrer_plaque(p, enregistree->joueurs[p] + " ");
  msg->caption = vue_feuille.plaque(0) + " :  1° coup";
  const int coups = static_cast<int>(enregistree->coups.size());
  for (int i = 0; i < coups; ++i) vue_feuille.cas[i]->enabled = false;
  vue_sauvegardes.benregistrer->enabled = false;
  vue_sauvegardes.cacher_ouverture();
  session.relecture.charger(enregistree->coups);
}

void Feuille1::avancer_relecture() {
  Relecture& r = session.relecture;
  const Pas pas = r.avancer(partie.nb_remplies, partie.nb_joueurs);
  if (pas.coup_entier) partie.lancers = 0;  // a move declined at a confirmation is replayed from its first roll
  for (const LancerRelu& lancer : pas.lancers) rejouer_lancer(lancer);
  if (pas.case_jouee) {
    if (pas.coup_entier) partie.lancers = 1;
    const bool invalide = !pas.coup_entier && !partie.libre(*pas.case_jouee);
    r.case_rejouee(partie.nb_remplies, rejouer_case(*pas.case_jouee));
    if (invalide) app.platform.beep();
  }
  lancer_bouton->enabled = false;
}

bool Feuille1::rejouer_case(int i) {
  vue_feuille.cas[i]->enabled = true;
  vue_aides.cacher_indication();
  return examiner_case(partie, i) == Clic::a_jouer && utiliser_case(i);
}

void Feuille1::rejouer_lancer(const LancerRelu& lancer) {
  if (lancer.a_relancer) {
    partie.a_relancer = *lancer.a_relancer;
    vue_des.colorer(partie.a_relancer);
  }
  if (!partie.lancer_possible()) return;
  ranger_noms();
  montrer_lancer(zok::rejouer_lancer(partie, lancer.des));
  conseiller();  // what the coach said of the move before goes
}

// At the end of a two-player replay Retour empties the status line, and the move stays, as a
// finished game takes no move back.
void Feuille1::retour_click() {
  if (!joueurs.relecture()) return;
  const std::optional<int> cellule = session.relecture.reculer(partie.nb_remplies, partie.joueur);
  if (!cellule) return;
  msg->caption.clear();
  vue_aides.cacher_indication();
  if (!partie_finie()) reprendre(*cellule, Reprise::feuille_seule);
}

void Feuille1::mode_click() {
  if (session.relecture.mode_modifiable(partie.nb_joueurs)) choisir_mode(!session.relecture.par_lancer);
}

void Feuille1::choisir_mode(bool lancer_par_lancer) {
  session.relecture.par_lancer = lancer_par_lancer;
  vue_sauvegardes.montrer_mode(lancer_par_lancer);
}

}  // namespace zok
