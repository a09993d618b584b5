#!/bin/sh
# Runs a Windows program of the build under Wine: how ctest starts the tests of a build made
# with cmake/mingw-w64-x86_64.cmake. Quiet, and with no prompt to install Wine's browser or .NET.
# The prefix is the caller's WINEPREFIX; scripts/test-windows.sh makes a fresh one per run.
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG WINEDLLOVERRIDES
exec wine "$@"
