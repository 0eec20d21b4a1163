// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that must show whole: players' names and the status line, on one line inside their place,
// in their own font where they fit and in the least smaller one where they do not.

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainterPath>

#include "qt/backend.h"
#include "qt/canvas.h"
#include "qt/convert.h"
#include "tests/unit/fixture.h"
#include "windows/feuille2/feuille2.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille6/feuille6.h"

using namespace Qt::Literals::StringLiterals;

namespace zok::testing {
namespace {

int width_of(const QFont& font, const QString& text, int flags = 0) {
  return QFontMetrics(font).size(flags, text).width();
}

TEST(FittedFont, KeepsTheFontWhereTheTextFitsAndShrinksItTheLeastWhereItDoesNot) {
  const QFont plaque = qt::to_qfont({"Times New Roman", 19.5, true});
  const struct {
    QString text;
    int width;
    int flags = 0;
  } cases[] = {
      {u"Zok"_s, 136},
      {u"Jean-Sébastien"_s, 136},
      {u"Zoé çàèùôœ€ Ét"_s, 136},
      {u"WWWWWWWWWWWWWW"_s, 136},
      {u"&OK"_s, width_of(plaque, u"OK"_s), Qt::TextShowMnemonic},  // the access letter's "&" takes no room
  };
  for (const auto& c : cases) {
    const QFont fitted = qt::fitted_font(plaque, c.text, c.width, c.flags);
    if (width_of(plaque, c.text, c.flags) <= c.width) {
      EXPECT_EQ(fitted, plaque) << c.text.toStdString();
      continue;
    }
    EXPECT_LE(width_of(fitted, c.text, c.flags), c.width) << c.text.toStdString();
    QFont larger = fitted;
    larger.setPixelSize(fitted.pixelSize() + 1);
    EXPECT_GT(width_of(larger, c.text, c.flags), c.width) << c.text.toStdString();
    EXPECT_EQ(fitted.family(), plaque.family());
    EXPECT_EQ(fitted.bold(), plaque.bold());
  }
}

// A window of one wide label, to draw a text whole in a given font.
class Banc : public Form {
 public:
  explicit Banc(App& a) : Form(a, "Banc") {}
  Element* texte = nullptr;

 protected:
  void design() override {
    width = 15 * 1000, height = 15 * 100;
    texte = &label("texte", 0, 0, width, height);
  }
};

class FittedTextTest : public ProgramTest {
 protected:
  // The pixels that the element's caption paints: where the window's picture differs from the one
  // it shows with the caption empty.
  static QRect ink(qt::Backend& backend, Form& form, Element& e) {
    const QImage with = backend.picture(form);
    const std::string caption = std::exchange(e.caption, "");
    const QImage without = backend.picture(form);
    e.caption = caption;
    QRect bounds;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
  }
  // The label's rectangle inside its border.
  static QRect inside(const Element& e) {
    QRect r = qt::pixel_rect(e);
    return e.bordered ? r.adjusted(1, 1, -1, -1) : r;
  }
  // The element's caption inside the room it has, and the same size as the whole text drawn on one
  // line in a smaller font than the element's own: the font fitted to the label.
  void expect_whole_on_one_line(qt::Backend& backend, Form& form, Element& e, const QRect& room) {
    const QRect shown = ink(backend, form, e);
    EXPECT_TRUE(room.contains(shown)) << e.name << ": " << e.caption;
    const QFont fitted =
        qt::fitted_font(qt::to_qfont(e.font), qt::to_qstring(e.caption), inside(e).width() - 2 * qt::fitted_margin);
    EXPECT_LT(fitted.pixelSize(), qt::to_qfont(e.font).pixelSize()) << e.name << ": " << e.caption;
    if (!banc_) banc_ = std::make_unique<Banc>(program().app);
    program().app.dispatch([&] { program().app.show(*banc_); });
    Element& whole = *banc_->texte;
    whole.caption = e.caption;
    whole.font = e.font;
    whole.font.size = fitted.pixelSize() * 0.75;
    whole.fore = e.fore;
    const QRect expected = ink(backend, *banc_, whole);
    // A centred text may start between two pixels, its antialiased edge then a pixel wider.
    EXPECT_NEAR(shown.width(), expected.width(), 1) << e.name << ": " << e.caption;
    EXPECT_NEAR(shown.height(), expected.height(), 1) << e.name << ": " << e.caption;
  }

 private:
  std::unique_ptr<Banc> banc_;  // a window of the program, which outlives the test's body
};

// A name of 14 characters on the name plates shows whole, on one line (a hyphen does not break it),
// clear of the list button over the plates' meeting; so does the status line that names the
// player, inside the dice tray's outline.
TEST_F(FittedTextTest, LongNamesShowWholeOnThePlatesAndInTheStatusLine) {
  main_window();
  end_program();
  write_data_file(
      avec(avec(avec(data_file(), "nom  1]", "Jean-Sébastien"), "nom  2]", "Zoé çàèùôœ€ Ét"), "nbj   ]", "2"));
  qt::Backend backend(program().app);
  Feuille1& f = main_window();

  const int bouton = qt::pixel_rect(*f.cmd_liste_parties).left();
  for (Element* plaque : f.vue_feuille.jou) {
    ASSERT_TRUE(plaque->caption == "Jean-Sébastien" || plaque->caption == "Zoé çàèùôœ€ Ét") << plaque->caption;
    QRect room = inside(*plaque);
    if (room.left() < bouton) room.setRight(bouton - 1);
    expect_whole_on_one_line(backend, f, *plaque, room);
  }

  f.click("Lancer");
  ASSERT_EQ(f.msg->caption, "Jean-Sébastien :  2° coup");
  expect_whole_on_one_line(backend, f, *f.msg, qt::pixel_rect(*f.msg));
  const QRect line = ink(backend, f, *f.msg);
  // The corners of the text's bounds, and so every pixel of it, lie inside the tray's rounded
  // outline, which is convex.
  const QRectF tour = QRectF(qt::pixel_rect(f.at("Forme5"))).adjusted(1, 1, -1, -1);
  const qreal rayon = std::min(tour.width(), tour.height()) / 6;
  QPainterPath dedans;
  dedans.addRoundedRect(tour, rayon, rayon);
  for (QPoint corner : {line.topLeft(), line.topRight(), line.bottomLeft(), line.bottomRight()})
    EXPECT_TRUE(dedans.contains(QPointF(corner) + QPointF(0.5, 0.5))) << corner.x() << ", " << corner.y();
}

// The name boxes show a long name whole as well, shrunk instead of scrolled: the box looks the same
// with its cursor at either end of the name.
TEST_F(FittedTextTest, NameBoxesShowALongNameWhole) {
  main_window();
  end_program();
  write_data_file(avec(avec(data_file(), "nom  1]", "WWWWWWWWWWWWWW"), "nbj   ]", "2"));
  qt::Backend backend(program().app);
  Feuille1& f = main_window();
  f.choose("M_nom");
  backend.sync();
  for (Element* texte : f.texte) {
    QLineEdit* box = nullptr;
    for (QLineEdit* b : backend.client_area(f)->findChildren<QLineEdit*>())
      if (b->geometry() == qt::pixel_rect(*texte)) box = b;
    ASSERT_NE(box, nullptr) << texte->index;
    SCOPED_TRACE(box->text().toStdString());
    EXPECT_EQ(box->font().pixelSize() < qt::to_qfont(texte->font).pixelSize(), texte->caption == "WWWWWWWWWWWWWW");
    box->setCursorPosition(0);
    const QImage debut = box->grab().toImage();
    box->end(false);
    EXPECT_EQ(box->grab().toImage(), debut);
  }
}

// The holder's name in the record window, the best-scores tables and the printed sheet shows whole
// at its longest, 14 wide letters.
TEST_F(FittedTextTest, LongNamesShowWholeInTheOtherWindows) {
  Program& p = program();
  p.session.records.nb_joueurs = 1;
  p.session.records.rang_joueur[0][0] = 1;  // a record to show, so that the record window stays open
  qt::Backend backend(p.app);
  main_window();
  const struct {
    Form& form;
    const char* element;
    int index;
  } cases[] = {
      {p.feuille2(), "nom", -1}, {p.feuille3(), "Et1", 0}, {p.feuille3(), "Et5", 2}, {p.feuille6(), "nom", -1}};
  for (const auto& c : cases) {
    p.app.dispatch([&] { p.app.show(c.form); });
    ASSERT_TRUE(c.form.loaded()) << c.form.name;
    Element& e = c.form.at(c.element, c.index);
    e.caption = "WWWWWWWWWWWWWW";
    expect_whole_on_one_line(backend, c.form, e, inside(e));
  }
}

}  // namespace
}  // namespace zok::testing
