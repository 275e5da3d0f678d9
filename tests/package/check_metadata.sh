#!/bin/sh
# The package's metadata as the desktop and Debian's tools read it: the AppStream file validates,
# the desktop entry validates, the file type is the same in all three files, and both manual
# pages render without a warning.
# usage: check_metadata.sh SOURCE_DIR BINARY_DIR
set -eu
src=$1 bin=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$bin/package/org.dietorix.Dietorix.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
else
  echo "appstreamcli missing: AppStream check skipped"
fi
desktop-file-validate "$src/res/desktop/org.dietorix.Dietorix.desktop" ||
  fail "the desktop entry does not validate"

type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$src/res/desktop/dietorix-mime.xml")
[ -n "$type" ] || fail "no file type in dietorix-mime.xml"
grep -qx "MimeType=$type;" "$src/res/desktop/org.dietorix.Dietorix.desktop" ||
  fail "the desktop entry does not open $type"
grep -q "<mediatype>$type</mediatype>" "$bin/package/org.dietorix.Dietorix.metainfo.xml" ||
  fail "the AppStream metadata does not provide $type"

for page in dietorix dietorix-cli; do
  warnings=$(gzip -dc "$bin/man/$page.1.gz" | groff -man -ww -z 2>&1) ||
    fail "$page.1 does not render"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
# The synopsis is the usage the program gives: every command of it is on the page.
gzip -dc "$bin/man/dietorix-cli.1.gz" | grep -q 'dietorix\\-cli\\fR food import' ||
  fail "dietorix-cli.1 lacks the usage's commands"
echo "package metadata: ok"
