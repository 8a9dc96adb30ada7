#!/usr/bin/python3
"""Starts the system's Orca unchanged, except that the file of its --debug-file
option is written line by line, so the spoken-road walk reads each utterance
as it is said rather than when a buffer fills."""
import builtins
import runpy
import sys

_open = builtins.open
_log = sys.argv[sys.argv.index("--debug-file") + 1] if "--debug-file" in sys.argv else None


def _open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if _log is not None and file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
