#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a system call failed, told in French to the player.

#include <string>

namespace zok {

// The system's text for an error number (errno) in French: the C library's own
// under a French locale when one is installed, else the program's text for the errors the file
// layer meets, else the error's number.
std::string system_reason(int error);

}  // namespace zok
