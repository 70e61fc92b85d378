#!/usr/bin/env bash
# Installs what is missing, builds, and shows the library at work.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build "$QUILLBOX_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
quillbox=$QUILLBOX_BUILD/bin/quillbox
# Headless by default: the pictures and the transcript go to quillbox-tour/.
# QUILLBOX_ON_SCREEN=1 plays the tour in windows on the desktop instead.
if [ "${QUILLBOX_ON_SCREEN:-0}" = 1 ]; then
  exec "$quillbox" tour "$@"
fi
exec "$quillbox" --headless tour "$@"
