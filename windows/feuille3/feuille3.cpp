// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille3/feuille3.h"

#include <utility>

#include "game/texte.h"
#include "windows/accessible.h"
#include "windows/bouton_ok.h"

namespace zok {

namespace {

// Where each category's table stands: its heading panel, and the names of its name and value labels
// (arrays when the table keeps more than one entry).
struct Panneau {
  const char* titre;
  const char* texte;
  int left, top, bottom;
  const char* noms;
  const char* valeurs;
};

constexpr int gauche = 120, droite = 2655, largeur_panneau = 2400;
constexpr int largeur_nom = 1635, largeur_valeur = 495, hauteur_ligne = 300, pas_ligne = 375;

constexpr Panneau panneaux[nb_categories] = {
    {"meillparties", "Meilleures parties", gauche, 120, 3030, "Et1", "Et2"},
    {"Etiquette1", "Meilleures 3 petites col.", droite, 120, 1515, "Et3", "Et4"},
    {"m1c", "Meilleures petite colonne", droite, 1620, 3015, "Et5", "Et6"},
    {"mgc", "Meilleures grande colonne", droite, 3105, 4515, "Et7", "Et8"},
    {"mmaxmin", "Meilleures maxis + minis", gauche, 3105, 4515, "Et13", "Et14"},
    {"mnc", "Meilleures nombre de carré", gauche, 4590, 5235, "Et11", "Et12"},
    {"mnz", "Meilleures nombre de zok", droite, 4575, 5220, "Et9", "Et10"},
    {"m5p", "Meilleures 5 parties", gauche, 5310, 5955, "Et21", "Et22"},
    {"m10p", "Meilleures 10 parties", droite, 5310, 5955, "Et24", "Et25"},
};

constexpr Color panneau_fond = rgb(0, 0, 128), ligne_fond = rgb(0, 0, 224), ligne_texte = rgb(0, 255, 255);

}  // namespace

Feuille3::Feuille3(App& a, Liens liens) : Form(a, "Feuille3"), liens_(std::move(liens)) {}

void Feuille3::design() {
  caption = "Zok (Record)";
  // The window is a little taller than its design height so that the whole of "OK" shows.
  left = 3765, top = 1635, width = 5175, height = 6450;
  back = rgb(0, 0, 0);
  fore = ligne_texte;
  font = {"Arial", 8.25, true};

  Element& ok3 = bouton_ok(label("ok3", 4635, 6075, 540, 360), "OK", panneau_fond, rgb(255, 255, 0));
  ok3.on_click = [this](int) {
    liens_.jeu();
    app.unload(*this);
  };

  // The entries lie on their panels, the last row at the panel's bottom edge.
  for (int k = 0; k < nb_categories; ++k) {
    const Panneau& p = panneaux[k];
    const int n = categorie[k].taille_record;
    for (int j = 0; j < n; ++j) {
      const int index = n > 1 ? j : -1;
      const int y = p.bottom - hauteur_ligne - pas_ligne * (n - 1 - j);
      for (bool valeur : {false, true}) {
        Element& e = valeur ? label(p.valeurs, index, p.left + 1815, y, largeur_valeur, hauteur_ligne)
                            : label(p.noms, index, p.left + 90, y, largeur_nom, hauteur_ligne);
        e.back = ligne_fond;
        e.align = Align::Center;
        e.shrink_to_fit = !valeur;
        (valeur ? valeurs_ : noms_)[k][j] = &e;
      }
    }
  }
  for (const Panneau& p : panneaux) {
    Element& titre = label(p.titre, p.left, p.top, largeur_panneau, p.bottom - p.top);
    titre.caption = p.texte;
    titre.back = panneau_fond;
    titre.fore = rgb(255, 255, 255);
    titre.font = {"Arial", 9, true};
    titre.align = Align::Center;
    speak_caption(titre);
  }

  Element& note = label("Etiquette2", 120, 6015, 4440, 360);
  note.caption = "Pour entrer dans le tableau le score de la partie doit être supérieur à 600.";
  note.fore = rgb(150, 150, 150);
  note.font = {"Arial", 6.75};
  speak_caption(note);

  // A rule between the two halves, and above and below the tables.
  constexpr struct {
    int x1, y1, x2, y2;
  } traits[] = {{2587, 120, 2587, 5955}, {120, 60, 5055, 60}, {120, 5992, 5055, 5992}};
  for (int i = 0; i < 3; ++i) {
    Element& trait = add(Kind::Line, "Ligne" + std::to_string(i + 1));
    trait.x1 = traits[i].x1, trait.y1 = traits[i].y1, trait.x2 = traits[i].x2, trait.y2 = traits[i].y2;
    trait.border_color = rgb(0, 128, 128);
  }
}

void Feuille3::on_load() {
  top = liens_.position.haut + 1190;
  left = liens_.position.gauche + 2775;
  for (int k = 0; k < nb_categories; ++k)
    for (int j = 0; j < categorie[k].taille_record; ++j) {
      noms_[k][j]->caption = sans_blancs_finaux(tableaux[k][j].nom);
      valeurs_[k][j]->caption = std::to_string(tableaux[k][j].valeur);
      // One text per entry, read with its table and rank: "Meilleures parties 1 : Alice, 650".
      Element& entree = *noms_[k][j];
      entree.accessible.role = Role::StaticText;
      entree.accessible.name = std::string(panneaux[k].texte) + " " + std::to_string(j + 1) + " : " + entree.caption +
                               ", " + valeurs_[k][j]->caption;
    }
}

}  // namespace zok
