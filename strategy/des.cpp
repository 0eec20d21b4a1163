// SPDX-License-Identifier: GPL-3.0-or-later
// Multisets of dice: the numbering of throws and keeps and the links between them.
#include "strategy/des.h"

#include <algorithm>

namespace zok::strategie {

// The tables are built on the first call. A local static is initialised once even when several
// threads arrive together, and nothing shown changes it afterwards.
const Combinatoire& Combinatoire::instance() {
  static const Combinatoire c;
  return c;
}

// A keep's code reads its six counts as base-6 digits, so 6^6 slots cover counts of 0 to 5 per
// face; codes whose counts add up to more than five dice stay at -1. All keeps are numbered first
// because every later step looks numbers up in index_.
Combinatoire::Combinatoire() : index_(6 * 6 * 6 * 6 * 6 * 6, -1) {
  // Sizes go down from five, so the full throws take numbers 0 to 251 and the empty keep the last
  // one. The loop over nb_jets below relies on that.
  for (int n = 5; n >= 0; --n) {
    Comptes c{};
    // Every way of putting n dice on six faces, in a fixed order.
    auto remplir = [&](auto&& self, int face, int reste) -> void {
      // The last face takes whatever is left, so each keep holds exactly n dice.
      if (face == 5) {
        c[5] = static_cast<std::uint8_t>(reste);
        index_[static_cast<std::size_t>(code(c))] = static_cast<std::int16_t>(gardes_.size());
        gardes_.push_back(c);
        taille_.push_back(n);
        return;
      }
      for (int k = reste; k >= 0; --k) {
        c[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(k);
        self(self, face + 1, reste - k);
      }
    };
    remplir(remplir, 0, n);
  }
  plus_.resize(gardes_.size());
  for (std::size_t g = 0; g < gardes_.size(); ++g) {
    for (int f = 0; f < 6; ++f) {
      Comptes c = gardes_[g];
      if (taille_[g] < 5) {
        ++c[static_cast<std::size_t>(f)];
        plus_[g][static_cast<std::size_t>(f)] = index_[static_cast<std::size_t>(code(c))];
      } else {
        plus_[g][static_cast<std::size_t>(f)] = -1;
      }
    }
  }
  for (std::size_t g = 0; g < gardes_.size(); ++g) {
    debut_moins_.push_back(moins_.size());
    for (std::size_t f = 0; f < 6; ++f) {
      if (gardes_[g][f] == 0) continue;
      Comptes c = gardes_[g];
      --c[f];
      moins_.push_back(index_[static_cast<std::size_t>(code(c))]);
    }
  }
  // One closing entry, so the count for the last keep can also be read as the difference of two
  // neighbouring starts.
  debut_moins_.push_back(moins_.size());
  constexpr double factorielle[6] = {1, 1, 2, 6, 24, 120};
  for (int j = 0; j < nb_jets; ++j) {
    const Comptes& c = gardes_[static_cast<std::size_t>(j)];
    Des d{};
    // The chance is 5! / 6^5 divided by the factorial of each count: 1 1 2 3 4 gives 120 / 2 /
    // 7776 = 60 / 7776, five equal dice 1 / 7776.
    double p = 120.0 / 7776.0;
    for (int f = 0, k = 0; f < 6; ++f) {
      p /= factorielle[c[static_cast<std::size_t>(f)]];
      for (int n = 0; n < c[static_cast<std::size_t>(f)]; ++n) d[static_cast<std::size_t>(k++)] = f + 1;
    }
    des_.push_back(d);
    proba_.push_back(p);
    debut_.push_back(sous_.size());
    // Sub-multisets from the whole throw down to nothing, in keep order (larger first).
    std::vector<std::int16_t> liste;
    Comptes s{};
    auto parcourir = [&](auto&& self, int face) -> void {
      if (face == 6) {
        liste.push_back(index_[static_cast<std::size_t>(code(s))]);
        return;
      }
      for (int k = c[static_cast<std::size_t>(face)]; k >= 0; --k) {
        s[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(k);
        self(self, face + 1);
      }
    };
    parcourir(parcourir, 0);
    // The recursion mixes sizes; since numbers grow as keeps shrink, sorting puts the throw itself
    // first and the empty keep last.
    std::sort(liste.begin(), liste.end());
    sous_.insert(sous_.end(), liste.begin(), liste.end());
  }
  debut_.push_back(sous_.size());
}

int Combinatoire::jet(const Des& des) const { return index(compter(des)); }

Comptes compter(const Des& des) {
  Comptes c{};
  // Dice must show 1 to 6: the face less one is used as an index unchecked.
  for (int d : des) ++c[static_cast<std::size_t>(d - 1)];
  return c;
}

// Works on a copy of the counts and uses one up for each die matched: for dice 3 5 3 3 1 and a
// keep of two 3s, the first and third dice are marked and the fourth is not.
std::array<bool, 5> masque_garde(const Des& des, const Comptes& garde) {
  Comptes reste = garde;
  std::array<bool, 5> masque{};
  for (std::size_t k = 0; k < 5; ++k) {
    auto& n = reste[static_cast<std::size_t>(des[k] - 1)];
    if (n > 0) {
      masque[k] = true;
      --n;
    }
  }
  return masque;
}

Comptes garde_du_masque(const Des& des, const std::array<bool, 5>& garde) {
  Comptes c{};
  for (std::size_t k = 0; k < 5; ++k)
    if (garde[k]) ++c[static_cast<std::size_t>(des[k] - 1)];
  return c;
}

}  // namespace zok::strategie
