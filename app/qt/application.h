#pragma once
// What every program on this backend sets up once: the faces that stand in for the fonts the
// windows name, and the French texts of Qt's own dialogs.

#include <string>

class QApplication;

namespace zok::qt {

void prepare_application(QApplication& app);

// The data file: $XDG_DATA_HOME/zok/zok.ini, else ~/.local/share/zok/zok.ini. Creates its folder.
std::string data_file_path();

}  // namespace zok::qt
