#!/usr/bin/env bash
# Fetches the pinned package of card faces, checks it against its pinned
# integrity, and renders the 52 faces as PNG files at board size (71 x 96)
# and at double size (142 x 192).
#
#   make_faces.sh OUT_DIR PACKAGE_SPEC INTEGRITY
#
# Writes OUT_DIR/1x/<code>.png and OUT_DIR/2x/<code>.png, code = rank and
# suit as the package names them (AS, TH, KD ...), and OUT_DIR/card-faces.txt,
# the notice that goes with them: the package's licence and what its README
# says of the images' licence, as the checked package states them. The
# download and the npm cache stay under OUT_DIR; no npm configuration is
# touched.
set -euo pipefail

fail() {
    echo "make_faces: ERROR: $*" >&2
    exit 1
}

[[ $# -eq 3 ]] || fail "usage: make_faces.sh OUT_DIR PACKAGE_SPEC INTEGRITY"
out=$1
spec=$2
integrity=$3

command -v npm >/dev/null || fail "npm not found; install Debian's npm package"
command -v node >/dev/null || fail "node not found; install Debian's nodejs package"
command -v rsvg-convert >/dev/null || fail "rsvg-convert not found; install Debian's librsvg2-bin package"

work=$out/download
mkdir -p "$work"

# @scope/name@1.2.3 is packed as scope-name-1.2.3.tgz.
name=${spec%@*}
version=${spec##*@}
tarball=$work/$(echo "${name#@}" | tr / -)-$version.tgz

digest() {
    node -e 'const c = require("crypto"), f = require("fs");
             process.stdout.write("sha512-" + c.createHash("sha512").update(f.readFileSync(process.argv[1])).digest("base64"));' "$1"
}

# A tarball left by an earlier build is reused only if it still checks out.
if [[ -f $tarball && $(digest "$tarball") == "$integrity" ]]; then
    echo "make_faces: using $tarball"
else
    rm -f "$tarball"
    echo "make_faces: fetching $spec"
    if ! npm pack "$spec" --pack-destination "$work" --cache "$work/npm-cache" \
        --no-audit --no-fund --loglevel=error >"$work/npm-pack.log" 2>&1; then
        cat "$work/npm-pack.log" >&2
        fail "could not download $spec with npm pack (network or registry unreachable?)"
    fi
    [[ -f $tarball ]] || fail "npm pack did not produce $tarball"
    actual=$(digest "$tarball")
    if [[ $actual != "$integrity" ]]; then
        rm -f "$tarball"
        fail "integrity mismatch for $spec
  expected $integrity
  got      $actual
The download was removed; the card faces cannot be trusted."
    fi
fi

svgs=$work/svg
rm -rf "$svgs"
mkdir -p "$svgs"
tar -xzf "$tarball" -C "$svgs" --strip-components=4 --wildcards 'package/src/images/2color/*.svg' ||
    fail "could not extract the faces from $tarball"

# The notice quotes the package itself, so it cannot drift from what was used.
licence=$(tar -xzOf "$tarball" package/LICENSE) || fail "$tarball has no LICENSE"
grep -q "MIT License" <<<"$licence" || fail "$spec: LICENSE is not the MIT licence; the package changed?"
statement=$(tar -xzOf "$tarball" package/README.md | grep -m1 "CC0") ||
    fail "$spec: its README no longer says the images are under CC0; the package changed?"
cat >"$out/card-faces.txt" <<EOF
The card faces of this game are rendered from the SVG images of the npm
package $name, version $version.

The images are distributed under the CC0 licence, as the package's README
says:

    $statement

The package is under the MIT License; its LICENSE file follows.

$licence
EOF

mkdir -p "$out/1x" "$out/2x"
# The face is drawn inside a square frame by the program, so the rounded,
# stroked outline of the card goes; the white ground stays.
outline='<rect width="239" height="335" x="-119.5" y="-167.5" rx="12" ry="12" fill="white" stroke="black">'
square='<rect width="240" height="336" x="-120" y="-168" fill="white">'
for suit in S H C D; do
    for rank in A 2 3 4 5 6 7 8 9 T J Q K; do
        code=$rank$suit
        src=$svgs/$code.svg
        [[ -f $src ]] || fail "$code.svg is missing from $spec"
        grep -qF "$outline" "$src" || fail "$code.svg: unexpected card outline; the package changed?"
        flat=$work/$code.svg
        sed -e "s|$outline|$square|" "$src" >"$flat"
        rsvg-convert -w 142 -h 192 -b white -o "$out/2x/$code.png" "$flat"
        # At board size the thin index strokes would blur to grey; a heavier
        # stroke keeps the rank readable.
        sed -e 's/stroke-width="80"/stroke-width="110"/' "$flat" >"$flat.1x"
        rsvg-convert -w 71 -h 96 -b white -o "$out/1x/$code.png" "$flat.1x"
    done
done
echo "make_faces: 52 faces rendered in $out"
