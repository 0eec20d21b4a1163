// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille2/feuille2.h"

#include <utility>

#include "game/texte.h"
#include "rules/tables.h"
#include "windows/accessible.h"
#include "windows/bouton_ok.h"

namespace zok {

namespace {

// The ribbon colours of the window: the four "FELICITATIONS" bands and the thin stripes below them.
constexpr Color ruban[4] = {rgb(200, 16, 46), rgb(255, 190, 0), rgb(0, 140, 70), rgb(30, 60, 200)};

}  // namespace

// Moving liens does not copy the records: the member is a reference, so the caller's results must
// outlive the window.
Feuille2::Feuille2(App& a, Liens liens) : Form(a, "Feuille2"), liens_(std::move(liens)) {}

void Feuille2::design() {
  caption = "Zok (Record)";
  left = 3825, top = 2340, width = 5040, height = 5655;
  back = rgb(255, 255, 255);
  fore = rgb(0, 0, 0);
  font = {"Arial", 8.25, true};

  Element& ok2 = bouton_ok(label("ok2", 1980, 5100, 1215, 375), "OK", rgb(192, 192, 192), fore, 12);
  ok2.on_click = [this](int) { record_suivant(); };

  score = &label("score", 0, 4200, 5055, 555);
  score->font = {"Arial", 24, true};
  score->fore = ruban[0];
  score->align = Align::Center;

  // Thin stripes above the holder's name and around the button.
  constexpr struct {
    int index, top;
  } bandes[] = {{0, 2700}, {1, 2790}, {2, 2880}, {3, 4830}, {4, 4920}, {6, 5520}, {7, 5610}};
  // The colour follows the position n in the list, not the element's index, which skips 5: the
  // stripe with index 6 is n = 5 and takes ruban[1].
  for (int n = 0; n < 7; ++n) label("Etiquette4", bandes[n].index, 0, bandes[n].top, 5055, 45).back = ruban[n % 4];

  nom = &label("nom", 0, 3000, 5055, 735);
  nom->font = {"Times New Roman", 22, true};
  nom->fore = rgb(0, 0, 128);
  nom->align = Align::Center;
  nom->shrink_to_fit = true;

  for (int i = 0; i < 4; ++i) {
    Element& bande = label("Etiquette1", i, 0, 660 * i, 5055, 675);
    bande.caption = "FELICITATIONS";
    bande.back = ruban[i];
    // Band 1 is itself yellow, so yellow text would hardly show on it; it takes dark red.
    bande.fore = i == 1 ? rgb(128, 0, 0) : rgb(255, 255, 0);
    bande.font = {"Times New Roman", 22, true, true};
    bande.align = Align::Center;
    if (i == 0) speak_caption(bande);  // the four bands say it once
  }

  rang = &label("rang", 0, 3720, 5055, 495);
  rang->font = {"Arial", 12, true};
  rang->fore = rgb(128, 0, 0);
  rang->align = Align::Center;
}

void Feuille2::on_load() {
  top = liens_.position.haut + 1430;
  left = liens_.position.gauche + 2840;
  // The cursor must be reset before record_suivant, which starts its search from it. If no player
  // entered a table, that call closes the window at once.
  cat_courante = 0;
  joueur_courant = 0;
  record_suivant();
}

void Feuille2::record_suivant() {
  const RecordResults& res = liens_.records;
  const int nb_joueurs = res.nb_joueurs;
  // Walks the pairs in the order (category 0, player 0), (category 0, player 1), (category 1,
  // player 0), and so on, passing over those without a record until it has one to show or runs
  // out.
  for (;;) {
    if (cat_courante >= categories_traitees(nb_joueurs)) {
      // Control goes back to the game before the window is unloaded, and the return keeps the loop
      // from using the window afterwards.
      liens_.jeu();
      app.unload(*this);
      return;
    }
    // A player entered a table when his rank lies within the entries it keeps.
    const int r = res.rang_joueur[joueur_courant][cat_courante];
    // Ranks count from 1, so the lower bound also protects the r - 1 indexes below. In a table of
    // 5, rank 5 reads row 4 and rank 6 is passed over. In a one-player game the second player's
    // turn is skipped here.
    const bool entre = joueur_courant < nb_joueurs && r >= 1 && r <= categorie[cat_courante].taille_record;
    if (entre) {
      nom->caption = sans_blancs_finaux(res.tab_noms[r - 1][cat_courante]);
      rang->caption = avec_signe(r) + "° " + std::string(categorie[cat_courante].nom_categorie);
      score->caption = std::to_string(res.tab_valeurs[r - 1][cat_courante]);
      for (Element* e : {rang, nom, score}) speak_caption(*e);
    }
    // The cursor moves on even when a record was just shown; otherwise the next OK would show the
    // same one again. entre keeps the answer for the pair just left.
    if (joueur_courant == 0) {
      joueur_courant = 1;
    } else {
      ++cat_courante;
      joueur_courant = 0;
    }
    if (entre) return;
  }
}

}  // namespace zok
