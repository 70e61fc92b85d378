#!/bin/sh
# usage: deb-package-test.sh BUILD HELLO_SOURCE GENERATOR C_COMPILER
# Builds the Debian package of BUILD with cpack, checks its contents and
# dependencies, unpacks it into a scratch root (dpkg -x, no installation)
# and runs the unpacked command and the hello example built against it.
set -eu
build=$1 hello=$2 generator=$3 cc=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/package/quillbox_*.deb) || fail "no .deb was written"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libstdc++6 libsdl2 libfreetype6 libfontconfig1 libpng16-16 libsqlite3-0 pxlib1 libpq5; do
  case "$depends" in *"$needed"*) ;; *) fail "the package does not depend on $needed" ;; esac
done

root=$work/root
dpkg -x "$deb" "$root"
for file in lib/libquillbox.so lib/libquillbox-win.so lib/libctl3dv2.so lib/libquillbox-tables.so include/quillbox.h \
    lib/pkgconfig/quillbox.pc lib/cmake/Quillbox/QuillboxConfig.cmake bin/quillbox \
    lib/python3/dist-packages/quillbox/__init__.py share/man/man1/quillbox.1 \
    share/bash-completion/completions/quillbox; do
  [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done
# The programs' run path finds the libraries where the package puts them.
readelf -d "$root/usr/bin/quillbox" | grep -q 'R.*PATH.*\[\$ORIGIN/../lib\]' || fail "bin/quillbox has no \$ORIGIN/../lib run path"

version=$("$root/usr/bin/quillbox" --version) || fail "quillbox --version"
[ "$version" = "quillbox $(dpkg-deb -f "$deb" Version)" ] || fail "quillbox --version printed: $version"
echo "$version"
mkdir "$work/qbprefix"
LD_DEBUG=libs QUILLBOX_PREFIX=$work/qbprefix "$root/usr/bin/quillbox" --prefix "$work/qbprefix" --headless \
  call QBSTRINGCOUNT banana an >"$work/call.out" 2>"$work/ld.log" || fail "the unpacked command cannot call the library"
grep -q "^QBSTRINGCOUNT => 2$" "$work/call.out" || fail "QBSTRINGCOUNT banana an gave: $(cat "$work/call.out")"
grep -q "calling init: $root/usr/.*/libquillbox.so$" "$work/ld.log" || fail "libquillbox.so did not come from the package"

LD_DEBUG=libs QUILLBOX_PREFIX=$work/qbprefix "$root/usr/bin/quillbox" --prefix "$work/qbprefix" --headless \
  make-table "$work/sample.db" --records 3 2>"$work/ld.log" || fail "the unpacked command cannot write a Paradox table"
grep -q "calling init: $root/usr/.*/libquillbox-tables.so$" "$work/ld.log" || fail "libquillbox-tables.so did not come from the package"

cmake -S "$hello" -B "$work/hello" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$root/usr" \
  >"$work/hello.log" 2>&1 || { cat "$work/hello.log"; fail "configuring hello against the package"; }
cmake --build "$work/hello" >>"$work/hello.log" 2>&1 || { cat "$work/hello.log"; fail "building hello"; }
output=$(QUILLBOX_PREFIX=$work/qbprefix "$work/hello/hello") || fail "hello failed"
[ "$output" = "greeting = Hello, world
count of o = 2" ] || fail "hello printed: $output"
echo "hello against the package: ok"
