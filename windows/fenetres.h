#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, declared for the headers that only hold or name them.

namespace zok {

class Feuille0;
class Feuille1;
class Feuille2;
class Feuille3;
class Feuille4;
class Feuille5;
class Feuille6;
class Feuille7;
class Feuille8;
class Feuille9;

}  // namespace zok
