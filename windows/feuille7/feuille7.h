#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille7, the score distribution window: one bar per score bucket, as long as the bucket's share of
// all counted grids.

#include <array>

#include "forms/model.h"
#include "rules/data_file.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille7 : public Form {
 public:
  // What the window uses: the data file it reads, its look and where to place itself.
  struct Liens {
    DataFile& ini;
    Look look;
    PositionJeu position;
  };
  Feuille7(App& app, Liens liens);

 protected:
  void design() override;
  void on_load() override;

 private:
  std::array<Element*, 10> tranche_{}, nombre_{};
  Element* parties_ = nullptr;
  const Liens liens_;
};

}  // namespace zok
