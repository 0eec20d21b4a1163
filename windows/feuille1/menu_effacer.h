#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Effacer menu: each command asks its question, then writes its keys of the data
// file back to their defaults; "Tous" and "Tout" run several of them without their own questions.

#include "forms/model.h"
#include "rules/data_file.h"
#include "rules/platform.h"

namespace zok {

class MenuEffacer {
 public:
  MenuEffacer(DataFile& ini, Platform& platform) : ini_(ini), platform_(platform) {}
  // The menu and its items, at the end of the menu bar.
  void concevoir(MenuItem& barre);

 private:
  bool confirme(const char* question);
  void effacer(const char* question, std::initializer_list<std::string_view> prefixes, bool relire = true);
  void effacer_records(const char* question, std::initializer_list<int> tables);

  void parties();
  void trois_petites_colonnes();
  void petites_colonnes();
  void grandes_colonnes();
  void maxis_minis();
  void zoks_carres();
  void cinq_dix();
  void tous_les_records();
  void statistiques_parties();
  void statistiques_des();
  void repartition();
  void tout();

  DataFile& ini_;
  Platform& platform_;
  bool sans_confirmation_ = false;  // a combined command runs: the commands ask nothing
};

}  // namespace zok
