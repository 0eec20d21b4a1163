#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout tables and the one reader that builds their elements: each view lays out
// its own elements with it, and the window calls the views in stacking order (topmost first), since
// the order in which elements are built is the order in which they are drawn.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/model.h"

namespace zok {

inline Font police(const char* nom, double taille, bool gras, bool italique = false) {
  return Font{.name = nom, .size = taille, .bold = gras, .italic = italique};
}

// One element of a table: its name and index (-1 outside an array), its box and its caption.
struct Piece {
  const char* nom;
  int index;
  int left, top, width, height;
  std::string_view caption = {};
};

// The look an element takes beyond the defaults of its kind. Labels take the form's colours and
// font unless given.
struct Style {
  Kind kind = Kind::Label;
  std::optional<Color> back{}, fore{}, bord{};
  int trait = 1;  // border width, in pixels
  std::optional<Font> police{};
  Align align = Align::Left;
  bool bordered = false, transparent = false, mouse_through = false, shrink_to_fit = false;
  bool enabled = true, visible = true;
  ShapeForm forme = ShapeForm::Rectangle;
  bool filled = false;
};

class Plan {
 public:
  using Ajout = std::function<Element&(Kind, std::string, int)>;
  // `ajout` adds an element to `form`, under those added before.
  Plan(const Form& form, Ajout ajout) : form_(form), ajout_(std::move(ajout)) {}

  Element& poser(const Piece& piece, const Style& style = {});
  // A line of the drawing "Ligne", numbered in the order of the lines built.
  void trait(int ax, int ay, int bx, int by, Color couleur);

 private:
  const Form& form_;
  Ajout ajout_;
  int traits_ = 0;
};

}  // namespace zok
