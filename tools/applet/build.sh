#!/bin/sh
# Builds the applet archive of exported game pages, data/Trelvane.jar, after checking its replay.
# Needs a JDK (javac, java, jar); the program and its tests do not.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../data/Trelvane.jar}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Browsers' Java plug-ins run Java 8, so the classes target it.
javac -Xlint:all -Xlint:-options -Werror --release 8 -d "$work/classes" "$here"/*.java
javac -Xlint:all -Xlint:-options -Werror --release 8 -cp "$work/classes" -d "$work/check" "$here"/check/*.java
java -cp "$work/classes:$work/check" TrelvaneGameCheck

# A fixed date keeps the archive the same from build to build.
mkdir -p "$(dirname "$out")"
jar --create --file "$out" --date=2026-01-01T00:00:00Z -C "$work/classes" .
echo "wrote $out"
