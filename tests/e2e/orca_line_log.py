#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with its debug file written line by line, so that a test reads each phrase as soon as
it is spoken: Orca opens that file block-buffered. Other Orcas of the user, on other displays and
buses, are left alone: Orca would refuse to start beside them.

Usage: orca_line_log.py DEBUG_FILE [ORCA ARGUMENTS...]
"""

import builtins
import runpy
import sys

debug_file = sys.argv[1]
system_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file:
        return system_open(file, mode, buffering=1)
    return system_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", debug_file] + sys.argv[2:]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
orca.__globals__["otherOrcas"] = lambda: []
sys.exit(orca())
