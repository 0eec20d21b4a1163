// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_platform.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <algorithm>

#include "forms/files.h"
#include "qt/convert.h"

namespace zok::qt {

// Answers the model's requests for boxes, printing, files, the time and the screen area with Qt
// calls. Boxes and printing run before_modal first, when it is set, then block until the user or
// the printer is done. Message and question boxes open over the active window, or without a parent
// when none is active.
QWidget* QtPlatform::dialog_parent() const { return QApplication::activeWindow(); }

void QtPlatform::message(const std::string& text, const std::string& title, const std::string& description) {
  // Tested before the hook, so a dropped message does not touch the windows either.
  if (screen_lost_) return;
  if (before_modal) before_modal();
  QMessageBox box(QMessageBox::NoIcon, to_qstring(title), to_display_text(text), QMessageBox::Ok, dialog_parent());
  // Without this Qt guesses the format, and text containing something like "<b>" could be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleDescription(to_qstring(description));
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

bool QtPlatform::ask(const std::string& text, const std::string& title, const std::string& description,
                     Answer proposed) {
  if (screen_lost_) return false;
  if (before_modal) before_modal();
  QMessageBox box(QMessageBox::Question, to_qstring(title), to_display_text(text),
                  QMessageBox::Yes | QMessageBox::No, dialog_parent());
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleDescription(to_qstring(description));
  QAbstractButton* yes = box.button(QMessageBox::Yes);
  yes->setText(QStringLiteral("Oui"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Non"));
  // The proposal only sets which button Enter presses; it does not decide the result when the box
  // is dismissed.
  box.setDefaultButton(proposed == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  box.exec();
  // Escape or closing the box counts as No.
  return box.clickedButton() == yes;
}

void QtPlatform::beep() { QApplication::beep(); }

// The client area is drawn at its screen size (96 pixels per inch) at the top left of the page,
// scaled down only when it would not fit on one page.
PrintResult QtPlatform::print(Form& form) {
  if (before_modal) before_modal();
  QWidget* area = client_area ? client_area(form) : nullptr;
  // Covers an unset hook as well as a form without a window; the code below dereferences the
  // widget.
  if (!area) return PrintResult::Failed;
  QPrinter printer(QPrinter::HighResolution);
  if (!pdf_path_.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path_);
  } else {
    QPrintDialog dialog(&printer, area->window());
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  }
  QPainter painter;
  if (!painter.begin(&printer)) return PrintResult::Failed;
  QRectF page = printer.pageRect(QPrinter::DevicePixel);
  // The smallest ratio wins and serves both axes, keeping the proportions. At 1200 dpi the screen
  // size needs 1200 / 96 = 12.5; an area 640 wide on a page of 7000 device pixels allows only
  // 10.9, so 10.9 is used.
  double scale = std::min({printer.resolution() / 96.0, page.width() / area->width(), page.height() / area->height()});
  painter.scale(scale, scale);
  area->render(&painter);
  // Ended explicitly because finishing the output can still fail, which the result must report.
  bool ended = painter.end();
  return ended && printer.printerState() != QPrinter::Error ? PrintResult::Printed : PrintResult::Failed;
}

// Local time with its milliseconds: 00:01:30.250 gives 90.25. It drops back to 0 at midnight.
double QtPlatform::time_of_day() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::optional<std::string> QtPlatform::read_file(const std::string& path) { return read_whole_file(path); }

bool QtPlatform::write_file(const std::string& path, const std::string& bytes) {
  return write_file_atomically(path, bytes);
}

char QtPlatform::decimal_separator() {
  // Numbers are shown with a one-byte separator: the locale's own when it is ASCII.
  const QString separator = QLocale::system().decimalPoint();
  // A comma passes through; a longer or non-ASCII separator, such as the Arabic U+066B, becomes a
  // point.
  return separator.size() == 1 && separator[0].unicode() < 0x80 ? static_cast<char>(separator[0].unicode()) : '.';
}

Platform::Area QtPlatform::screen_area() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // Leaves out task bars and panels, so left and top need not be 0.
  QRect r = screen->availableGeometry();
  return {r.left() * twips_per_pixel, r.top() * twips_per_pixel, r.width() * twips_per_pixel,
          r.height() * twips_per_pixel};
}

}  // namespace zok::qt
