#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The "OK" labels that act as the buttons of the record and statistics windows.

#include <string>

#include "forms/model.h"
#include "windows/accessible.h"

namespace zok {

// Gives a label the look of a button: its caption in bold type, centred in a bordered box. It is the
// window's default button: Enter and Escape click it, and it has the focus when the window opens.
inline Element& bouton_ok(Element& e, std::string caption, Color back, Color fore, double size = 9.75) {
  e.caption = std::move(caption);
  e.back = back;
  e.fore = fore;
  e.bordered = true;
  e.align = Align::Center;
  e.font = {"Arial", size, true};
  speak_as_button(e, "OK");
  e.form.set_default_button(e);
  return e;
}

}  // namespace zok
