#!/bin/sh
# Runs a command against a private PostgreSQL server of its own: a cluster
# made by initdb in a temporary folder, listening only on a Unix socket in
# that folder (no TCP listener), stopped and removed when the command ends,
# however it ends. The command sees PGHOST, PGPORT, PGUSER and PGDATABASE,
# and QUILLBOX_TEST_POSTGRES, a connection string for the same server.
#
# usage: with-postgres.sh COMMAND [ARG...]
# Exits 77 (a skipped test) when the server's programs are not installed.
# With QUILLBOX_POSTGRES_DATA=DIR the cluster lives in DIR instead and is
# kept for the next run (benchmarks keep their large tables there).
# initdb and postgres refuse to run as root: as root the server runs as
# nobody, in a folder that nobody owns.
set -eu
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
  echo "with-postgres.sh: no PostgreSQL server is installed (/usr/lib/postgresql/*/bin): skipped"
  exit 77
fi

keep=${QUILLBOX_POSTGRES_DATA:-}
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  dir=$(cd "$keep" && pwd)
else
  dir=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-pg-XXXXXX")
fi
as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}
stop_server() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    # A kept cluster is shut down cleanly; a temporary one at once.
    as_server "$bin/pg_ctl" -D "$dir/data" -m "$( [ -n "$keep" ] && echo fast || echo immediate )" -w stop >/dev/null 2>&1 || true
  fi
  [ -n "$keep" ] || rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$dir"
fi
chmod 700 "$dir"

if [ ! -f "$dir/data/PG_VERSION" ] && ! as_server "$bin/initdb" -D "$dir/data" -U quillbox -A trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1; then
  cat "$dir/initdb.log"
  exit 1
fi
if ! as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
    -o "-c listen_addresses='' -k $dir -p 5432 -c fsync=off -c full_page_writes=off" start >/dev/null; then
  cat "$dir/server.log"
  exit 1
fi

export PGHOST="$dir" PGPORT=5432 PGUSER=quillbox PGDATABASE=postgres
export QUILLBOX_TEST_POSTGRES="host=$dir port=5432 user=quillbox dbname=postgres"
status=0
"$@" || status=$?
exit "$status"
