// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille9/feuille9.h"

#include <array>

#include "windows/accessible.h"
#include "windows/couleurs.h"

namespace zok {

namespace {

// A part of the page: its title, its colour, its text and the height the text needs at Arial 8.25
// in the page's width, 195 twips a line.
struct Partie {
  const char* titre;
  Color couleur;
  // Nothing measures `texte`: `design` reserves `lignes` times `ligne`, so a text that grows by a
  // line needs this count raised, or its end falls outside the label.
  int lignes;
  const char* texte;
};

// `espace` is the gap above the first part and below each one; the button's place and the window's
// size follow from these values.
constexpr int gauche = 240, largeur = 6120, ligne = 195, haut_titre = 240, espace = 120;

// The order here is the order down the page, and a part's rank is the index of its two labels. The
// count is written out: with fewer than six entries, the last would have a null title and text.
constexpr std::array<Partie, 6> parties = {{
    {"Un tour", violet, 6,
     "Cliquez sur « Dés » (ou tapez Espace) pour lancer les cinq dés ; vous avez trois lancers au plus. Entre deux "
     "lancers, cliquez sur un dé (ou tapez 1 à 5) pour le garder, sa barre change de couleur ; cliquez encore pour "
     "le relancer. Le tour finit quand vous cliquez une case de votre feuille, une seule par tour : elle reçoit les "
     "points des dés sur sa ligne, ou elle est barrée s'ils n'en font aucun. Cliquée de nouveau avant le lancer "
     "suivant, la case est reprise."},
    {"Les trois colonnes", bleu, 5,
     "La colonne descendante se remplit de haut en bas, de « 1 » à « Zok », la colonne montante de bas en haut, de "
     "« Zok » à « 1 » : dans chacune, une seule case est jouable à la fois. La colonne libre se remplit dans "
     "l'ordre qu'on veut. Ce que vaut chaque ligne est dans Aide > Règle du jeu. La partie finit quand toutes les "
     "cases sont remplies ou barrées."},
    {"Le bonus", olive, 2,
     "Dans chaque colonne, quand le total des lignes « 1 » à « 6 » atteint 60, la colonne gagne 30 points de "
     "plus."},
    {"Les touches", vert_fonce, 3,
     "Espace : lancer. 1 à 5 : garder ou relancer un dé. G, R, I : tout garder, tout relancer, inverser. Les "
     "flèches choisissent une case, Entrée la joue. La liste des touches est dans Aide > Clavier."},
    {"Le conseiller (F9)", violet, 8,
     "Options > Conseils montre le meilleur jeu : une pastille verte sur chaque dé à garder, un cadre vert autour "
     "de la case à jouer, un point vert dans chaque case jouable ; un clic sur une case qui ne peut pas être jouée "
     "dit pourquoi. « Espérance : 652 » est le total final qu'on peut attendre en jouant au mieux à partir d'ici. "
     "Après chaque choix (les dés gardés, la case jouée), « Meilleur choix » dit qu'il ne coûte rien, « Ce choix "
     "coûte 2,5 points » ce qu'il fait perdre sur ce total attendu, et la ligne du dessous quel choix était le "
     "meilleur. Au milieu de la partie, ce coût est affiné par des parties jouées jusqu'au bout."},
    {"L'analyse (F11)", bleu, 4,
     "Partie > Analyse de la partie, une fois la partie finie ou une partie enregistrée ouverte, reprend chaque "
     "choix : les points perdus, la précision (la part des choix qui étaient les meilleurs) et chaque choix qui a "
     "coûté des points, avec celui qui était conseillé."},
}};

}  // namespace

// `PositionJeu` holds references, so this copy keeps seeing the values as they change.
Feuille9::Feuille9(App& a, PositionJeu position) : Form(a, "Feuille9"), position_(position) {}

void Feuille9::on_load() {
  // Read here and not in `design`, whose 855 and 3540 these replace, so that the window opens by
  // where the main window stands at that moment.
  top = position_.haut;
  left = position_.gauche + 2700;
}

void Feuille9::design() {
  caption = "Zok (Premiers pas)";
  back = blanc;
  fore = noir;
  font = {"MS Sans Serif", 8.25, true};

  // The top of the next control. The first title is at 120, its text at 360 and 6 * 195 = 1170
  // high, so the second title comes at 360 + 1170 + 120 = 1650.
  int y = espace;
  for (std::size_t k = 0; k < parties.size(); ++k) {
    const Partie& p = parties[k];
    Element& titre = label("titre", static_cast<int>(k), gauche, y, largeur, haut_titre);
    titre.caption = p.titre;
    titre.fore = p.couleur;
    titre.font = {"Arial", 9.75, true, false, true};
    speak_caption(titre);
    y += haut_titre;
    Element& texte = label("texte", static_cast<int>(k), gauche, y, largeur, ligne * p.lignes);
    texte.caption = p.texte;
    texte.fore = p.couleur;
    texte.font = {"Arial", 8.25, false};
    speak_caption(texte);
    y += ligne * p.lignes + espace;
  }

  Element& ok = add(Kind::Button, "ok9");
  // After the loop `y` is below the last part: 120, plus 28 lines of 195, plus six times 360 for
  // titles and gaps, makes 7740.
  ok.left = gauche, ok.top = y, ok.width = 660, ok.height = 375;
  ok.caption = "OK";
  ok.font = font;
  speak_as_button(ok, "OK");
  ok.on_click = [this](int) { app.unload(*this); };
  // The right margin equals the left, 240, for a width of 6600; 495 is the button's 375 and 120
  // below it, for a height of 8235.
  left = 3540, top = 855, width = gauche + largeur + 240, height = y + 495;
}

}  // namespace zok
