#!/usr/bin/env bash
# Installs what is missing, builds the programs and what they load (not the
# tests: scripts/test.sh builds those) into build/ and starts Velmora
# from its program folder build/bin/. Arguments go to the program (-p: portable).
# The manual (F1) is built too when WeasyPrint is there, as install-deps.sh
# makes sure; without it the program starts all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
manual=OFF
command -v weasyprint >/dev/null 2>&1 && manual=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_MANUAL=$manual
cmake --build build -j"$(nproc)" --target velmora_programs
if [ ! -x build/bin/Velmora ]; then
  echo "build/bin/Velmora is not built yet: the main window is still to come." >&2
  exit 1
fi
exec build/bin/Velmora "$@"
