#!/usr/bin/env bash
# Installs what is missing, builds, and shows the library at work.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build "$QUILLBOX_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
quillbox=$QUILLBOX_BUILD/bin/quillbox
if "$quillbox" tour --help >/dev/null 2>&1; then
  exec "$quillbox" tour "$@"
fi
# Until the guided tour exists: a short session on the exports built so far.
"$quillbox" run "$QUILLBOX_ROOT/docs/examples/first-session.qbs"
