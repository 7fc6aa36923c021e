#!/usr/bin/env bash
# The Debian package that cpack makes from the build: its control fields
# (dependencies computed from the binary), its contents, lintian's verdict
# when lintian is present, apt's view of installing it, and the package
# unpacked into a throwaway root with dpkg, where the program finds the
# issue installed beside it.
# Arguments: the taravelle binary (in the build folder) and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

BUILD=$(dirname "$E2E_BINARY")
[ -f "$BUILD/CPackConfig.cmake" ] || { echo "SKIP: $BUILD is not a build folder"; exit 0; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

VERSION=$("$E2E_BINARY" --version | cut -d' ' -f2)
ARCH=$(dpkg --print-architecture)
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$E2E_DIR/package" > "$E2E_DIR/cpack.log" 2>&1
e2e_check "cpack -G DEB succeeds" e2e_equal "$?" 0
DEB="$E2E_DIR/package/taravelle_${VERSION}_${ARCH}.deb"
e2e_check "the package is named for its version and architecture" test -f "$DEB"
[ -f "$DEB" ] || { cat "$E2E_DIR/cpack.log"; e2e_done; }

field() { dpkg-deb -f "$DEB" "$1"; }
e2e_check "Package: taravelle" e2e_equal "$(field Package)" taravelle
e2e_check "Version: the program's" e2e_equal "$(field Version)" "$VERSION"
# Every library the binary links is a dependency, with a version.
depends=$(field Depends)
for library in libc6 libstdc++6 libtinfo6; do
    e2e_check "Depends names $library with a version" \
        grep -qE "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends"
done

# path mode: every file and folder, owned by root.
dpkg-deb -c "$DEB" | awk '{ sub("^\\./", "", $6); print $6, $1, $2 }' | sort > "$E2E_DIR/contents"
expect_entry() {
    grep -qxF "$1 $2 root/root" "$E2E_DIR/contents" || { echo "       missing: $*"; return 1; }
}
e2e_check "the program in /usr/bin" expect_entry usr/bin/taravelle -rwxr-xr-x
e2e_check "the issue in /usr/share/taravelle" expect_entry usr/share/taravelle/TARV1.DAT -rw-r--r--
e2e_check "both of its files" expect_entry usr/share/taravelle/TARV2.DAT -rw-r--r--
e2e_check "the manual page" expect_entry usr/share/man/man1/taravelle.1.gz -rw-r--r--
e2e_check "the copyright file" expect_entry usr/share/doc/taravelle/copyright -rw-r--r--
e2e_check "the changelog" expect_entry usr/share/doc/taravelle/changelog.gz -rw-r--r--
files=6
if "$E2E_BINARY" --help | grep -q -- '--window'; then
    files=8
    e2e_check "the menu entry" expect_entry usr/share/applications/taravelle.desktop -rw-r--r--
    e2e_check "the icon" expect_entry usr/share/icons/hicolor/256x256/apps/taravelle.png -rw-r--r--
fi
e2e_check "nothing else but folders" \
    e2e_equal "$(grep -cv '/ drwxr-xr-x root/root$' "$E2E_DIR/contents")" "$files"
e2e_check "the binary is stripped" \
    bash -c "dpkg-deb --fsys-tarfile '$DEB' | tar -xOf - ./usr/bin/taravelle | file - | grep -q ', stripped'"

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$DEB" > "$E2E_DIR/lintian.log" 2>&1
    e2e_check "lintian finds no error and no warning" \
        e2e_equal "$(grep -E '^[EW]: ' "$E2E_DIR/lintian.log")" ""
fi

# apt, asked to install it, finds every dependency (a simulation: nothing
# is changed on this machine).
if command -v apt-get >/dev/null; then
    e2e_check "apt can install it" \
        bash -c "apt-get install -s '$DEB' 2>&1 | grep -qE '^Inst taravelle '"
fi

# Into a throwaway root: dpkg installs the package there, the program finds
# the issue beside itself, and dpkg removes every file again.
ROOT="$E2E_DIR/root"
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates"
: > "$ROOT/var/lib/dpkg/status"
dpkg_in_root() { dpkg --root="$ROOT" --force-not-root --force-depends --log=/dev/null "$@"; }
dpkg_in_root -i "$DEB" > "$E2E_DIR/dpkg.log" 2>&1
e2e_check "dpkg installs it into the throwaway root" \
    e2e_equal "$(dpkg_in_root -s taravelle 2>/dev/null | grep '^Status:')" "Status: install ok installed"
e2e_check "the installed program answers --version" \
    e2e_equal "$("$ROOT/usr/bin/taravelle" --version)" "taravelle $VERSION"
e2e_check "the installed program reads the issue installed beside it" \
    bash -c "cd / && '$ROOT/usr/bin/taravelle' --help | tr '\n' ' ' | grep -qF '$ROOT/usr/share/taravelle.'"
e2e_check "in a folder without an issue, the installed issue passes the check" \
    bash -c "cd / && '$ROOT/usr/bin/taravelle' </dev/null 2>&1 | grep -qF 'needs a terminal'"
dpkg_in_root -r taravelle > "$E2E_DIR/dpkg.log" 2>&1
e2e_check "dpkg removes every file it installed" \
    e2e_equal "$(find "$ROOT" -path "$ROOT/var" -prune -o -type f -print)" ""

e2e_done
