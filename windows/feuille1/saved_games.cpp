// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a finished game at the end of the data file, listing the saved games, and replaying one on
// the main window: the replay value says what each step shows and the window plays it through its
// roll and cell routines, with relecture set so that nothing is counted, recorded or written to the
// data file.

#include <algorithm>
#include <optional>

#include "game/texte.h"
#include "rules/noms.h"
#include "rules/platform.h"
#include "rules/saved_game_record.h"
#include "rules/utf8.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok {

namespace {

// The saved-game controls rest under the roll button; they are moved out from under it to be used.
constexpr int decalage_droite = 1080;
constexpr int decalage_bas = 360;

constexpr int longueur_nom_liste = 10;
constexpr int parties_listees = SavedGames::max_parties - 1;

// Moved out (right or down) the controls are enabled; moved back they are disabled.
void deplacer(std::initializer_list<Element*> elements, int dx, int dy) {
  for (Element* e : elements) {
    e->enabled = dx > 0 || dy > 0;
    e->move(e->left + dx, e->top + dy);
  }
}

}  // namespace

// ---- Save ----

void Feuille1::m_enregistrer() { montrer_sauvegarde(); }

void Feuille1::montrer_sauvegarde() {
  if (ok->enabled) return;  // already out
  deplacer({ok, benregistrer}, decalage_droite, 0);
}

void Feuille1::cacher_sauvegarde() { deplacer({ok, benregistrer}, -decalage_droite, 0); }

void Feuille1::benregistrer_change() {
  while (character_count(benregistrer->caption) > longueur_nom_partie) {
    prog.platform.message("Le nom est trop long", "Message d'erreur");
    benregistrer->set_text(std::string(first_characters(benregistrer->caption, longueur_nom_partie)));
  }
}

void Feuille1::ok_click() {
  const std::string& nom = benregistrer->caption;
  if (const char* refus = refus_nom_de_partie(nom)) {
    prog.platform.message(refus, "Message d'erreur");
    return;
  }
  prog.ini.lire_ini_si_besoin();
  const int nb_joueurs = partie.nb_joueurs;
  PartieEnregistree enregistree{nom, nb_joueurs, {sans_espaces(jou[0]->caption), sans_espaces(jou[1]->caption)}, {}};
  enregistree.coups.assign(prog.relecture.coups.begin(), prog.relecture.coups.begin() + 39 * nb_joueurs);
  prog.ini.ajouter(ecrire_partie(enregistree));
  cacher_sauvegarde();
  benregistrer->set_text("");
  menu("M_Enregistrer").enabled = false;
}

// ---- Open and list ----

void Feuille1::m_ouvrir() {
  partie.options.confirmer_barrer = false;
  montrer_ouverture();
  ok->enabled = false;

  // The newest games are listed, so that the last one saved can always be opened; the entry after
  // the last one listed holds position 0. A full list has stopped at its limit: it shows its
  // next-to-last game, and the last one is the next.
  prog.ini.lire_ini_si_besoin();
  const std::string& contenu = prog.ini.contenu_ini();
  std::vector<std::size_t> positions = positions_parties(contenu, prog.ini.debut_des_parties());
  std::size_t premiere = positions.size() - std::min<std::size_t>(positions.size(), parties_listees);
  SavedGames& liste = prog.parties;
  int k = 1;
  for (std::size_t j = premiere; j < positions.size(); ++j, ++k) {
    liste.pos_parties[k] = static_cast<int>(positions[j]);
    liste.noms_parties[k] = debut_nom_partie(contenu, positions[j], longueur_nom_liste);
  }
  liste.pos_parties[k] = 0;
  liste.noms_parties[k].clear();
  liste.partie_affichee = std::min(k - 1, parties_listees - 1);
  benregistrer->set_text(liste.noms_parties[liste.partie_affichee]);
  prog.relecture.ouvrir();
}

void Feuille1::montrer_ouverture() {
  lancer_bouton->enabled = false;
  // Each group is moved out once, even when the list is opened again.
  if (!continuer->enabled) deplacer({retour, mode, continuer}, 0, decalage_bas);
  if (!boutd->enabled) deplacer({boutd, boutg, benregistrer}, decalage_droite, 0);
}

void Feuille1::cacher_ouverture() { deplacer({boutd, boutg, benregistrer}, -decalage_droite, 0); }

void Feuille1::boutd_click() {
  SavedGames& liste = prog.parties;
  int k = liste.partie_affichee + 1;
  if (k > SavedGames::max_parties || liste.pos_parties[k] == 0) return;
  liste.partie_affichee = k;
  benregistrer->set_text(liste.noms_parties[k]);
}

void Feuille1::boutg_click() {
  SavedGames& liste = prog.parties;
  int k = liste.partie_affichee - 1;
  if (k < 0 || liste.pos_parties[k] == 0) return;
  liste.partie_affichee = k;
  benregistrer->set_text(liste.noms_parties[k]);
}

// ---- Replay ----

void Feuille1::continuer_click() {
  lancer_bouton->enabled = false;
  if (!benregistrer->caption.empty())
    charger_partie();
  else if (relecture)  // before a game is loaded there is nothing to step through
    avancer_relecture();
}

void Feuille1::charger_partie() {
  SavedGames& liste = prog.parties;
  std::size_t position = liste.pos_parties[liste.partie_affichee];
  const std::string& contenu = prog.ini.contenu_ini();
  if (position == 0 || position >= contenu.size()) return;  // the list shows no game
  std::optional<PartieEnregistree> enregistree = lire_partie(std::string_view(contenu).substr(position));
  if (!enregistree) {
    prog.platform.message("Cette partie enregistrée est endommagée : elle ne peut pas être rejouée.", "Zok");
    return;
  }

  if (!relecture) nbj_avant_relecture = partie.nb_joueurs;
  relecture = true;
  benregistrer->set_text("");
  if (enregistree->nb_joueurs == 1)
    m_un();
  else
    m_deux();
  // A name plate shows its item as read, with the space that ends it.
  for (int p = 0; p < enregistree->nb_joueurs; ++p) jou[p]->caption = enregistree->joueurs[p] + " ";
  msg->caption = jou[0]->caption + " :  1° coup";
  const int coups = static_cast<int>(enregistree->coups.size());
  for (int i = 0; i < coups; ++i) cas[i]->enabled = false;
  benregistrer->enabled = false;
  cacher_ouverture();
  prog.relecture.charger(enregistree->coups);
}

void Feuille1::avancer_relecture() {
  Relecture& r = prog.relecture;
  const Pas pas = r.avancer(partie.nb_remplies, partie.nb_joueurs);
  if (pas.coup_entier) partie.lancers = 0;  // a move declined at a confirmation is replayed from its first roll
  for (const LancerRelu& lancer : pas.lancers) rejouer_lancer(lancer);
  if (pas.case_jouee) {
    if (pas.coup_entier) partie.lancers = 1;
    const bool invalide = !pas.coup_entier && !partie.libre(*pas.case_jouee);
    r.case_rejouee(partie.nb_remplies, rejouer_case(*pas.case_jouee));
    if (invalide) prog.platform.beep();
  }
  lancer_bouton->enabled = false;
}

bool Feuille1::rejouer_case(int i) {
  cas[i]->enabled = true;
  cacher_indication();
  return examiner_case(partie, i) == Clic::a_jouer && utiliser_case(i);
}

void Feuille1::rejouer_lancer(const LancerRelu& lancer) {
  if (lancer.a_relancer) {
    partie.a_relancer = *lancer.a_relancer;
    colorer_des();
  }
  if (!partie.lancer_possible()) return;
  ranger_noms();
  montrer_lancer(zok::rejouer_lancer(partie, lancer.des));
}

// At the end of a two-player replay Retour empties the status line, and the move stays, as a
// finished game takes no move back.
void Feuille1::retour_click() {
  if (!relecture) return;
  const std::optional<int> cellule = prog.relecture.reculer(partie.nb_remplies, partie.joueur);
  if (!cellule) return;
  msg->caption.clear();
  cacher_indication();
  if (!partie_finie()) reprendre(*cellule, Reprise::feuille_seule);
}

void Feuille1::mode_click() {
  if (prog.relecture.mode_modifiable(partie.nb_joueurs)) choisir_mode(!prog.relecture.par_lancer);
}

void Feuille1::choisir_mode(bool lancer_par_lancer) {
  prog.relecture.par_lancer = lancer_par_lancer;
  mode->caption = lancer_par_lancer ? "1" : "2";
}

}  // namespace zok
