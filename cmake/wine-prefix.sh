#!/bin/sh
# Makes the Wine prefix $WINEPREFIX (a fresh folder) ready for Vexa's tests and pictures: the
# one place every Wine run of the tests sets its prefix up (scripts/test-windows.sh, and the
# system tests in tests/platform/windows_system_test.py).
set -e
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG WINEDLLOVERRIDES
wineboot --init >/dev/null 2>&1
wineserver -w
# Windows programs ask for the dialog font "MS Shell Dlg" (or "MS Shell Dlg 2"), which Windows
# maps to a sans face. A fresh prefix maps both to Wine's own Tahoma, which Wine keeps out of
# the font list programs read, so Qt finds no face and falls back to the first font of the
# host, a serif. DejaVu Sans, a sans face with a true bold that the tests measure with anyway
# (fonts-dejavu-core), takes its place.
for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$face" /t REG_SZ /d "DejaVu Sans" /f >/dev/null
done
wineserver -w
