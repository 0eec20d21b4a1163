#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's saved-game controls: the name box with OK to save a game, the arrows that run
// through the list of saved games, and Continuer, Retour and the mode button of a replay. They rest,
// disabled, under the roll button, and are moved out from under it to be used. The view lays out its
// own elements.

#include "forms/model.h"

namespace zok {

class Plan;

class VueSauvegardes {
 public:
  Element* benregistrer = nullptr;  // the name box: a game's name to save, or the one the list shows
  Element* ok = nullptr;
  Element* boutd = nullptr;  // the list's arrows
  Element* boutg = nullptr;
  Element* continuer = nullptr;
  Element* retour = nullptr;
  Element* mode = nullptr;  // "1": a replay's step shows one roll; "2": one whole move

  // The controls' elements, in the two groups the window stacks them in.
  void construire_boite(Plan& plan);      // the name box, a window above every label
  void construire_commandes(Plan& plan);  // the labels that serve as buttons

  // The name box and OK, to save the game ended; moved out once however often asked.
  void montrer_sauvegarde();
  void cacher_sauvegarde();
  // The list's arrows and name box, and the replay's buttons; each group moved out once.
  void montrer_ouverture();
  void cacher_ouverture();  // the list's controls; the replay's stay out
  // OK takes no click, where it stands; a save asked for again moves it out once more.
  void fermer_sauvegarde();
  void montrer_mode(bool lancer_par_lancer) { mode->caption = lancer_par_lancer ? "1" : "2"; }

 private:
  // The groups moved out: the name box and OK to save, the list's controls, the replay's buttons.
  bool sauvegarde_ = false, liste_ = false, relecture_ = false;
};

}  // namespace zok
