#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille2, the record entry window: congratulates the players on the records of the game that has
// just ended, one record at a time, each "OK" showing the next.

#include <functional>

#include "forms/model.h"
#include "rules/bilan.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille2 : public Form {
 public:
  // What the window uses: where to place itself, the records to show, and the way back to the game.
  struct Liens {
    PositionJeu position;
    const RecordResults& records;
    std::function<void()> jeu;
  };
  Feuille2(App& app, Liens liens);

  // The next record to look at: category, then player within the category.
  int cat_courante = 0;
  int joueur_courant = 0;

  // Shows the next record entered in the last end-of-game pass, or closes the window after the last.
  void record_suivant();

 protected:
  void design() override;
  void on_load() override;

 private:
  Element* nom = nullptr;
  Element* rang = nullptr;
  Element* score = nullptr;
  const Liens liens_;
};

}  // namespace zok
