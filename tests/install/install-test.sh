#!/bin/sh
# usage: install-test.sh BUILD HELLO_SOURCE GENERATOR C_COMPILER LIBDIR [PKG_CONFIG] [PYTHON3]
# Installs BUILD into a temporary prefix, checks what landed there, runs the
# installed command, builds the hello example with find_package (and with
# pkg-config when there is one) and runs it; imports the installed Python
# module when there is a python3. QUILLBOX_HOST_CFLAGS: flags for the hosts
# built here (a sanitized library needs sanitized hosts);
# QUILLBOX_PYTHON_PRELOAD: what python3 must preload for such a library.
set -eu
build=$1 hello=$2 generator=$3 cc=$4 libdir=$5 pkg_config=${6:-} python3=${7:-}
host_cflags=${QUILLBOX_HOST_CFLAGS:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

for file in "$libdir/libquillbox.so" "$libdir/libquillbox-win.so" "$libdir/libctl3dv2.so" \
    "$libdir/libquillbox-win-sdl.so" "$libdir/libquillbox-tables.so" include/quillbox.h \
    "$libdir/pkgconfig/quillbox.pc" "$libdir/cmake/Quillbox/QuillboxConfig.cmake" \
    "$libdir/cmake/Quillbox/QuillboxConfigVersion.cmake" bin/quillbox \
    "$libdir/python3/dist-packages/quillbox/__init__.py"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# The installed command finds the installed libraries only through its run
# path and the system layer's folder: nothing of the build tree may be used.
readelf -d "$prefix/bin/quillbox" | grep -q 'R.*PATH.*\[\$ORIGIN/../lib\]' || fail "bin/quillbox has no \$ORIGIN/../lib run path"
readelf -d "$prefix/bin/quillbox" | grep -q "$build" && fail "bin/quillbox still points into the build tree"
sh "$(dirname "$0")/check-run-paths.sh" "$prefix/bin" "$prefix/$libdir" || fail "installed run paths"
mkdir "$work/qbprefix"
answer=$(QUILLBOX_PREFIX=$work/qbprefix "$prefix/bin/quillbox" --prefix "$work/qbprefix" --headless \
  call QBSTRINGCOUNT "banana" "an") || fail "the installed command cannot call the library"
echo "quillbox call: $answer"
case "$answer" in *2*) ;; *) fail "QBSTRINGCOUNT banana an gave: $answer" ;; esac
# LoadLibrary finds the 3-D module in the folder of the installed system
# layer; every library of ours that starts comes from the prefix.
QUILLBOX_PREFIX=$work/qbprefix LD_DEBUG=libs "$prefix/bin/quillbox" --prefix "$work/qbprefix" --headless \
  call QBLOADLIBRARY CTL3DV2.DLL 0 2>"$work/ld.log" >"$work/load.out" || fail "QBLOADLIBRARY CTL3DV2.DLL"
grep -q '^QBLOADLIBRARY => 1$' "$work/load.out" || fail "QBLOADLIBRARY CTL3DV2.DLL gave: $(cat "$work/load.out")"
for library in libquillbox-win.so libquillbox.so libctl3dv2.so; do
  loaded=$(grep -o "calling init: .*/$library\$" "$work/ld.log" || true)
  case "$loaded" in
    "calling init: $prefix/"*) ;;
    *) fail "$library was not loaded from the prefix: ${loaded:-not loaded}" ;;
  esac
done

# The table sources' object is opened from the prefix too, the first time a
# Paradox table is written.
QUILLBOX_PREFIX=$work/qbprefix LD_DEBUG=libs "$prefix/bin/quillbox" --prefix "$work/qbprefix" --headless \
  make-table "$work/sample.db" --records 3 2>"$work/ld.log" || fail "make-table in the prefix"
grep -q "calling init: $prefix/.*/libquillbox-tables.so\$" "$work/ld.log" ||
  fail "libquillbox-tables.so was not loaded from the prefix: $(grep -o 'calling init: .*/libquillbox-tables.so' "$work/ld.log")"

expected="greeting = Hello, world
count of o = 2"

cmake -S "$hello" -B "$work/hello" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_FLAGS="$host_cflags" \
  >"$work/hello.log" 2>&1 || { cat "$work/hello.log"; fail "configuring hello with find_package(Quillbox)"; }
cmake --build "$work/hello" >>"$work/hello.log" 2>&1 || { cat "$work/hello.log"; fail "building hello"; }
output=$(QUILLBOX_PREFIX=$work/qbprefix "$work/hello/hello") || fail "hello failed"
[ "$output" = "$expected" ] || fail "hello printed: $output"
echo "hello (find_package): ok"

if [ -n "$pkg_config" ]; then
  flags=$(PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig "$pkg_config" --cflags --libs quillbox) || fail "pkg-config quillbox"
  # shellcheck disable=SC2086
  "$cc" $host_cflags "$hello/hello.c" $flags -Wl,-rpath,"$prefix/$libdir" -o "$work/hello-pc" || fail "building hello with pkg-config: $flags"
  output=$(QUILLBOX_PREFIX=$work/qbprefix "$work/hello-pc") || fail "hello (pkg-config) failed"
  [ "$output" = "$expected" ] || fail "hello (pkg-config) printed: $output"
  echo "hello (pkg-config): ok"
fi

if [ -n "$python3" ]; then
  # No QUILLBOX_LIBRARY: the module must find the library beside its install location.
  output=$(env -u QUILLBOX_LIBRARY ${QUILLBOX_PYTHON_PRELOAD:+LD_PRELOAD=$QUILLBOX_PYTHON_PRELOAD ASAN_OPTIONS=detect_leaks=0} \
    PYTHONPATH="$prefix/$libdir/python3/dist-packages" "$python3" -c '
import sys, quillbox
quillbox.load(prefix=sys.argv[1])
print(quillbox._library_path)
print(quillbox.QBSTRINGCOUNT("banana", "an"))' "$work/qbprefix") || fail "the installed Python module"
  [ "$output" = "$prefix/$libdir/libquillbox.so
2" ] || fail "the installed Python module printed: $output"
  echo "python (installed): ok"
fi
echo "install test passed"
