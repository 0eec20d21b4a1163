// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/program.h"

#include "windows/feuille0/feuille0.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille2/feuille2.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille5/feuille5.h"
#include "windows/feuille6/feuille6.h"
#include "windows/feuille7/feuille7.h"
#include "windows/feuille8/feuille8.h"
#include "windows/feuille9/feuille9.h"

namespace zok {

// Builds the program's parts, starts it and ends it. Members are built in the order the header
// declares them: the app, data file and session come first because windows take references to
// them, and `feuille1_` last because it receives the windows it opens. `start` brings up the
// splash window, and the `after_event` handler flushes the data file. Both ways of quitting meet
// in `fin`.
Program::Program(Platform& p, std::string data_path, Look l)
    : platform(p),
      app(p),
      ini(p, std::move(data_path)),
      look(l),
      feuille0_(std::make_unique<Feuille0>(app, vers_jeu())),
      feuille2_(std::make_unique<Feuille2>(app, Feuille2::Liens{session.position(), session.records, vers_jeu()})),
      feuille3_(std::make_unique<Feuille3>(app, Feuille3::Liens{session.position(), vers_jeu()})),
      feuille4_(std::make_unique<Feuille4>(app, Feuille4::Liens{ini, look, session.position(), vers_jeu()})),
      feuille5_(std::make_unique<Feuille5>(app, session.position())),
      feuille6_(std::make_unique<Feuille6>(app, session.impression)),
      feuille7_(std::make_unique<Feuille7>(app, Feuille7::Liens{ini, look, session.position()})),
      feuille8_(std::make_unique<Feuille8>(app, session.position())),
      feuille9_(std::make_unique<Feuille9>(app, session.position())),
      feuille1_(std::make_unique<Feuille1>(
          app, Feuille1::Liens{ini, session, pas_ordinateur,
                               {*feuille2_, *feuille3_, *feuille4_, *feuille5_, *feuille6_, *feuille7_, *feuille8_,
                                *feuille9_}})) {
  // The windows that the main window opens belong to it.
  for (Form* auxiliaire : std::initializer_list<Form*>{feuille2_.get(), feuille3_.get(), feuille4_.get(), feuille5_.get(),
                                                     feuille6_.get(), feuille7_.get(), feuille8_.get(), feuille9_.get()})
    auxiliaire->owner = feuille1_.get();
  app.after_event = [this] {
    if (app.ended())
      ini.flush_before_exit();
    else
      ini.flush();
  };
}

// Defined here, where the window classes are complete, as `unique_ptr` needs to delete them.
Program::~Program() = default;

std::function<void()> Program::vers_jeu() {
  // Looks up `feuille1_` when called, not now: the other windows are given this before the main
  // window is built.
  return [this] { app.focus(*feuille1_); };
}

void Program::start() {
  app.dispatch([this] { app.focus(*feuille0_); });
}

void Program::quitter() {
  app.dispatch([this] { fin(); });
}

void Program::quitter_sans_attendre() {
  app.dispatch_now([this] { fin(); });
}

void Program::fin() {
  // More than one quit can be asked for; a later one finds the app ended and must not shut it down
  // again.
  if (app.ended()) return;
  if (feuille1_->loaded()) {
    feuille1_->m_quitter();
  } else {
    app.quit();
  }
}

}  // namespace zok
